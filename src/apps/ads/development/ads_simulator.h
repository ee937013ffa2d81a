// An ad provider that draws stand-ins with the immediate-mode GUI. An ad is loaded again the moment
// it is closed, and the game is paused while a rewarded video is open.
#pragma once

#include <optional>

#include "apps/ads/development/gui_views.h"
#include "apps/ads/development/logging_ads.h"

namespace clamber::apps {

class ADSSimulator final : public LoggingADS {
 public:
  /// Its windows call back into it, so it has to last the run. Refuses an empty key.
  ADSSimulator(std::string_view key, AdSwitches switches);

  [[nodiscard]] bool bannerIsLoaded() const { return _bannerIsLoaded; }
  [[nodiscard]] bool interstitialIsLoaded() const { return _interstitialIsLoaded; }
  [[nodiscard]] bool rewardsVideoIsLoaded() const { return _rewardsVideoIsLoaded; }

  [[nodiscard]] bool bannerIsDisplaying() const { return _bannerWindow->isEnable(); }
  [[nodiscard]] bool interstitialIsDisplaying() const { return _interstitialWindow->isEnable(); }
  [[nodiscard]] bool rewardsVideoIsDisplaying() const { return _rewardsVideoWindow->isEnable(); }

  // Switching a kind on also loads it.
  void SetUseBanner(bool use) override;
  void SetUseInterstitial(bool use) override;
  void SetUseRewardedVideo(bool use) override;

  void CreateBanner() override;
  bool DisplayBanner() override;
  void HideBanner() override;
  bool DestroyBanner() override { return true; }

  void LoadInterstitial() override;
  bool IsInterstitialAvailable() override { return useInterstitial() && interstitialIsLoaded(); }
  bool ShowInterstitial(std::string_view placementName, Action onClose) override;

  void LoadRewardedVideo() override;
  bool IsRewardedideoAvailable() override { return useRewardedVideo() && rewardsVideoIsLoaded(); }
  bool ShowRewardedVideo(std::string_view placementName, Action onCompleted,
                         Action onClose) override;

 private:
  void Intialize();
  void CreateWindows();
  void OnClickInterstitialClose();
  void OnCompletedRewardsVideo() { EndRewardsVideo(_onCompletedRewardsVideo); }
  void OnClickClosedRewardsVideo() { EndRewardsVideo(_onClosedRewardsVideo); }
  void EndRewardsVideo(const Action& callback);

  Action _onCompletedRewardsVideo;
  Action _onClosedRewardsVideo;
  Action _onClosedInterstitial;
  bool _bannerIsLoaded = false;
  bool _interstitialIsLoaded = false;
  bool _rewardsVideoIsLoaded = false;
  std::optional<adsview::Window> _bannerWindow;
  std::optional<adsview::Window> _interstitialWindow;
  std::optional<adsview::Window> _rewardsVideoWindow;
};

}  // namespace clamber::apps
