// A button that offers something for a rewarded video. While there is no video it is disabled and
// its animator shows "reward_loading"; it wakes up when the ad service has loaded one.
#pragma once

#include <functional>

#include "apps/ads/placements.h"
#include "platform/animation/animator_id.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace clamber {
class Animator;
class Button;
}  // namespace clamber

namespace clamber::meta {

class RewardButton final : public Component {
 public:
  static constexpr AnimatorId kRewardLoading = "reward_loading";

  struct Config {
    Ref<Button> button;
    Ref<Animator> animator;
  } config;

  /// From now on a click plays a video, which earns `reward` if it is watched to its end.
  void Offer(apps::RewardType type, const Object& owner, std::function<void()> reward);

  /// Goes into the loading state unless a video is ready.
  void CheckForVideo();

 private:
  void AwaitVideo();
  void OnRewardLoaded();
  void SetLoading(bool loading);

  Subscription _videoLoaded;
};

}  // namespace clamber::meta
