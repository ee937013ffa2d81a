// The one way the game asks for an ad. It checks the switches, reports each moment to the analytics
// and leaves the showing to one provider. Until a provider is bound there are simply no ads.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "apps/ads/placements.h"
#include "platform/core/object.h"

namespace clamber::apps {

class IADS;

class ADSManager {
 public:
  /// Once a run. `showInterstitialEvery` is the spacing of automatic interstitials, in seconds.
  static void Initialize(std::shared_ptr<IADS> adsMaker, bool autoInterstitial,
                         float showInterstitialEvery);
  static bool isInited();
  static float showInterstitialEvery();

  static bool enableBanner();
  static bool enableInterstitial();
  static bool enableRewardedVideo();
  static void SetEnableBanner(bool enable);
  static void SetEnableInterstitial(bool enable);
  static void SetEnableRewardedVideo(bool enable);

  // Whether one could be shown now. Asking also prompts the provider to load what is missing.
  static bool AllowShowBanner();
  static bool AllowShowInterstitial();
  static bool AllowShowRewardedVideo();

  static bool DisplayBanner();
  static void HideBanner();
  static void DestroyBanner();

  static bool LoadInterstitial();
  static bool LoadRewardedVideo();

  // Each Show answers whether the provider took the ad on, and refuses an empty placement.

  static bool ShowInterstitial(std::string_view placementName);
  /// The same, unless the last automatic one was too recent.
  static bool AutoShowInterstitial(std::string_view placementName);

  /// Calls `onRewarded` if the video is watched to its end and `owner` still exists. With no video
  /// to show, it plays the no-ad notice.
  static bool ShowRewardedVideo(std::string_view placementName, const Object& owner,
                                std::function<void()> onRewarded);
  static bool ShowRewardedVideo(RewardType type, const Object& owner,
                                std::function<void()> onRewarded) {
    return ShowRewardedVideo(NameOf(type), owner, std::move(onRewarded));
  }

  /// Gives up the pending reward, if it is `owner`'s.
  static void UnsubscribeOnRewarded(const Object& owner);

 private:
  static void InterstitialAdClosed();
  static void OnRewardedVideoAdCompleted();
};

}  // namespace clamber::apps
