// The game-analytics service: design, progression, error, ad and business events.
#pragma once

#include <optional>
#include <string_view>

namespace clamber {

class IGameAnalytics {
 public:
  // The numbers are the service's own.
  enum class Progression { Undefined, Start, Complete, Fail };
  enum class Severity { Undefined, Debug, Info, Warning, Error, Critical };
  // A value without a number follows the one before it: Undefined is 0, OfferWall 5 and Banner 6.
  // Inserting a kind could shift those after it.
  enum class AdKind { Undefined, RewardedVideo = 2, Interstitial = 4, OfferWall, Banner };

  // Only views the caller's texts, which must therefore live until BusinessEvent returns.
  struct Purchase {
    std::string_view currency;
    int amount = 0;
    std::string_view itemType;
    std::string_view itemId;
    std::string_view cartType;
  };

  virtual ~IGameAnalytics() = default;

  virtual void Initialize() = 0;
  // An empty `value` stands for an event without one, which differs from a value of 0.
  virtual void DesignEvent(std::string_view name, std::optional<float> value) = 0;
  virtual void ProgressionEvent(Progression status, std::string_view progression, int score) = 0;
  virtual void ErrorEvent(Severity severity, std::string_view message) = 0;
  virtual void AdShownEvent(AdKind kind, std::string_view network, std::string_view placement) = 0;
  virtual void BusinessEvent(const Purchase& purchase) = 0;
};

}  // namespace clamber
