// An ad-mediation back end with no network behind it. It behaves like a real one: it takes time to
// start and to load, reports that consent applies, and shows plainly labelled placeholder ads.
#pragma once

#include <memory>

#include "platform/services/ad_mediation.h"

namespace clamber {

enum class AdBehaviour {
  Fill,    ///< Every load brings an ad.
  NoFill,  ///< There are no ads to be had.
  Fail,    ///< Ads load, but fail when they are shown.
};

class LocalAds final : public IAdMediation {
 public:
  // In real time.
  static constexpr float kStartSeconds = 0.4F;
  static constexpr float kLoadSeconds = 0.5F;
  static constexpr float kVideoSeconds = 5;

  LocalAds();
  ~LocalAds() override;

  /// The run's back end, which has to be this one.
  static LocalAds& Get();

  void SetBehaviour(AdBehaviour behaviour);
  [[nodiscard]] bool hasUserConsent() const { return _hasUserConsent; }

  void Initialize(const std::string& sdkKey, const AdUnits& units) override;
  [[nodiscard]] const AdSdkConfiguration& configuration() const override { return _configuration; }
  void SetHasUserConsent(bool consent) override { _hasUserConsent = consent; }
  void ShowMediationDebugger() override;
  [[nodiscard]] bool isOnline() const override { return true; }

  IBannerAd& banner() override;
  IFullScreenAd& interstitial() override;
  IFullScreenAd& rewarded() override;

 private:
  struct Parts;

  std::unique_ptr<Parts> _parts;
  AdSdkConfiguration _configuration;
  bool _hasUserConsent = false;
};

}  // namespace clamber
