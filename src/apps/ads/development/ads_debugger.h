// An ad provider that only writes to the log. Every ad is available, and none ever calls back.
#pragma once

#include "apps/ads/development/logging_ads.h"

namespace clamber::apps {

class ADSDebugger final : public LoggingADS {
 public:
  // The key is accepted but not used, so an empty one will do as well.
  explicit ADSDebugger(std::string_view /*key*/) { LogInitialized(); }

  void CreateBanner() override { LogLoaded("Banner"); }
  bool DisplayBanner() override { return Done("The Banner ad is Displayed."); }
  void HideBanner() override { Done("The Banner ads is Hided."); }
  bool DestroyBanner() override { return Done("The Banner ads is Destroy."); }

  void LoadInterstitial() override { LogLoaded("Interstitial"); }
  // Ignores the switches; the facade tests them before it asks.
  bool IsInterstitialAvailable() override { return true; }
  bool ShowInterstitial(std::string_view, Action) override { return Done("Show Interstitial ad."); }

  void LoadRewardedVideo() override { LogLoaded("RewardsVideo"); }
  bool IsRewardedideoAvailable() override { return true; }
  bool ShowRewardedVideo(std::string_view, Action, Action) override {
    // Done always answers true, so && simply writes both lines in order and returns true. The
    // completion is only a log line; no reward is given.
    return Done("Show RewardsVideo ad.") && Done("RewardsVideo ad is completed.");
  }

 private:
  // Logs and answers true, so that a method can do both in one statement. The line goes in as an
  // argument, not as the format, so braces in it would be printed as they are.
  static bool Done(std::string_view line) {
    Log::Info("{}", line);
    return true;
  }
};

}  // namespace clamber::apps
