// What the game can report about itself, and the interface of whatever takes those reports.
#pragma once

#include <string_view>

#include "apps/application.h"

namespace clamber::apps {

enum class ProgressionStatus { Undefined, Start, Complete, Fail };
enum class SessionStatue { Started, Completed };
enum class ErrorSeverity { Undefined, Debug, Info, Warning, Error, Critical };
enum class AdType { Undefined, RewardedVideo = 2, Interstitial = 4, OfferWall, Banner };

// The member's name, or "Undefined" for a value that is none of them.
std::string_view NameOf(ProgressionStatus status);
std::string_view NameOf(SessionStatue statue);
std::string_view NameOf(ErrorSeverity severity);
std::string_view NameOf(AdType adType);

class IEvent : public IApplication {
 public:
  virtual void CustomEvent(std::string_view eventName, float value) = 0;
  virtual void SessionEvent(std::string_view sessionName, SessionStatue statue) = 0;
  virtual void ProgressEvent(ProgressionStatus status, std::string_view progression, int score) = 0;
  virtual void ErrorEvent(ErrorSeverity severity, std::string_view message) = 0;
  virtual void IAPEvent(std::string_view productIAPID, float price) = 0;
  virtual void AdEvent(AdType adType, std::string_view placementName) = 0;
};

}  // namespace clamber::apps
