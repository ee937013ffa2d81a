/*
 * Eases an object from its start scale to its needed scale whenever it is enabled.
 */
#include "common/ui/popup.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/scene/game_object.h"

namespace clamber {
namespace {

constexpr float kEasePerSecond = 10;
constexpr float kCloseEnough = 0.001F;

}  // namespace

void Popup::OnEnable() {
  if (!config.rectTransform) config.rectTransform = gameObject();
  config.rectTransform->SetLocalScale({config.startScale, config.startScale, 1});
}

void Popup::OnUpdate() {
  const Vec3 scale = config.rectTransform->localScale();
  // Comparing x is enough, as x and y are set alike.
  if (std::abs(scale.x - config.needScale) <= kCloseEnough) return;
  const Vec3 rest{config.needScale, config.needScale, 1};
  // Covers a share of what is left, 16 percent in a frame of 0.016 seconds, so it slows towards
  // the end.
  config.rectTransform->SetLocalScale(Lerp(scale, rest, Time::realDelta() * kEasePerSecond));
}

}  // namespace clamber
