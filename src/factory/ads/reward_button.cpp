/*
 * Ties a button to rewarded videos. A click tries to play one, and when that fails, or
 * CheckForVideo finds none ready, the button subscribes to the ad service's next load, which
 * enables it again.
 */
#include "factory/ads/reward_button.h"

#include "apps/ads/ads_facade.h"
#include "platform/animation/animator.h"
#include "platform/core/services.h"
#include "platform/services/ad_mediation.h"
#include "platform/ui/button.h"

namespace clamber::meta {

void RewardButton::Offer(apps::RewardType type, const Object& owner, std::function<void()> reward) {
  config.button->onClick.Listen(owner, [this, type, &owner, reward = std::move(reward)] {
    if (!apps::ADSManager::ShowRewardedVideo(type, owner, reward)) AwaitVideo();
  });
}

void RewardButton::CheckForVideo() {
  // A video can also come back without being loaded anew, when ads are switched on again.
  const bool ready = apps::ADSManager::AllowShowRewardedVideo();
  SetLoading(!ready);
  if (!ready) AwaitVideo();
}

void RewardButton::AwaitVideo() {
  auto* ads = Services::Find<IAdMediation>();
  // Without an ad service there is no load to wait for, and the button stays as SetLoading last
  // left it.
  if (ads == nullptr) return;
  _videoLoaded =
      ads->rewarded().onLoaded.Subscribe(*this, [this](const AdInfo&) { OnRewardLoaded(); });
}

void RewardButton::OnRewardLoaded() {
  // One load is enough to wake the button, so it stops listening until AwaitVideo is called again.
  _videoLoaded.Reset();
  SetLoading(false);
}

void RewardButton::SetLoading(bool loading) {
  config.animator->SetBool(kRewardLoading, loading);
  config.button->SetInteractable(!loading);
}

}  // namespace clamber::meta
