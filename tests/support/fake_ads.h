#pragma once

#include <memory>
#include <string>
#include <vector>

#include "apps/ads/ad_provider.h"
#include "apps/ads/ads_facade.h"

namespace clamber {

/// An ad provider that shows nothing and does what the test says, for the layers above `apps`.
class FakeAds final : public apps::IADS {
 public:
  /// Makes a new one the facade's provider for this run.
  static FakeAds& Bind() {
    const auto ads = std::make_shared<FakeAds>();
    apps::ADSManager::Initialize(ads, true, kAutoSpacing);
    return *ads;
  }

  /// The player has watched the open video to its end.
  void Reward() { _onCompleted(); }

  static constexpr float kAutoSpacing = 45;

  bool available = true;
  bool refuses = false;  ///< Says that an ad is available, and then does not show it.
  bool bannerDisplayed = false;
  std::vector<std::string> shown;  ///< The placements of interstitials and videos.

 private:
  void CreateBanner() override {}
  bool DisplayBanner() override { return bannerDisplayed = true; }
  void HideBanner() override { bannerDisplayed = false; }
  bool DestroyBanner() override {
    HideBanner();
    return true;
  }

  void LoadInterstitial() override {}
  bool IsInterstitialAvailable() override { return available; }
  bool ShowInterstitial(std::string_view placementName, Action) override {
    if (!refuses) shown.emplace_back(placementName);
    return !refuses;
  }

  void LoadRewardedVideo() override {}
  bool IsRewardedideoAvailable() override { return available; }
  bool ShowRewardedVideo(std::string_view placementName, Action onCompleted, Action) override {
    _onCompleted = std::move(onCompleted);
    return ShowInterstitial(placementName, {});
  }

  void EventStatue(apps::EventADSType, apps::ADSType, std::string_view, std::string_view) override {
  }

  Action _onCompleted;
};

}  // namespace clamber
