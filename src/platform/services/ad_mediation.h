// The ad-mediation service: a banner, interstitials and rewarded videos, each named by its ad unit.
// Everything it does takes time, and it answers through its events, on the main thread.
#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/core/event.h"

namespace clamber {

/// Whether the player has to be asked for consent where they live.
enum class ConsentDialogState { NotReady, Applies, DoesNotApply };

struct AdSdkConfiguration {
  ConsentDialogState consentDialogState = ConsentDialogState::NotReady;
  std::string countryCode;
};

struct AdUnits {
  std::string banner;
  std::string interstitial;
  std::string rewarded;
};

struct AdInfo {
  std::string adUnitIdentifier;
  std::string placement;
  std::string networkName;
  double revenue = 0;  ///< US dollars.
};

/// One kind of ad that takes the whole screen: it is loaded, shown once, and loaded again.
class IFullScreenAd {
 public:
  virtual ~IFullScreenAd() = default;

  virtual void Load(const std::string& adUnit) = 0;
  [[nodiscard]] virtual bool IsReady(const std::string& adUnit) const = 0;
  /// Ends in either `onHidden` or `onDisplayFailed`.
  virtual void Show(const std::string& adUnit, const std::string& placement) = 0;

  Event<const AdInfo&> onLoaded;
  Event<const AdInfo&> onDisplayFailed;
  Event<const AdInfo&> onClicked;
  Event<const AdInfo&> onRewardReceived;  ///< Rewarded videos only, before `onHidden`.
  Event<const AdInfo&> onHidden;
  Event<const AdInfo&> onRevenuePaid;
};

/// The strip at the bottom centre of the screen.
class IBannerAd {
 public:
  virtual ~IBannerAd() = default;

  virtual void Create(const std::string& adUnit) = 0;
  virtual void SetExtraParameter(const std::string& adUnit, const std::string& key,
                                 const std::string& value) = 0;
  virtual void SetBackgroundColor(const std::string& adUnit, Color color) = 0;
  virtual void Show(const std::string& adUnit) = 0;
  virtual void Hide(const std::string& adUnit) = 0;
  virtual void Destroy(const std::string& adUnit) = 0;

  Event<const AdInfo&> onRevenuePaid;
};

class IAdMediation {
 public:
  virtual ~IAdMediation() = default;

  virtual void Initialize(const std::string& sdkKey, const AdUnits& units) = 0;
  [[nodiscard]] virtual const AdSdkConfiguration& configuration() const = 0;
  virtual void SetHasUserConsent(bool consent) = 0;
  virtual void ShowMediationDebugger() = 0;

  /// Whether the device can reach the internet by any route.
  [[nodiscard]] virtual bool isOnline() const = 0;

  virtual IBannerAd& banner() = 0;
  virtual IFullScreenAd& interstitial() = 0;
  virtual IFullScreenAd& rewarded() = 0;

  Event<const AdSdkConfiguration&> onInitialized;
};

}  // namespace clamber
