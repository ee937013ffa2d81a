// Changing a value over time. A tween runs by itself; a ramp is part of a routine.
//
//     _count = Tween::Start(*this, 0.25F, [this](float t) { Show(Lerp(_from, _to, t)); });
//     co_await Ramp(0.25F, [&](float t) { group->SetAlpha(Lerp(from, to, t)); });
#pragma once

#include <cstdint>
#include <functional>

#include "platform/animation/easing.h"
#include "platform/core/math.h"
#include "platform/core/time.h"
#include "platform/scene/routine.h"

namespace clamber {

/// Names a started tween. Dropping the handle does not stop it.
class Tween {
 public:
  Tween() = default;

  /// Calls `apply` in each frame, after the routines, with the eased progress; the last call gets
  /// exactly 1. It runs in game time until then or until `owner` is destroyed, active or not.
  /// A tween of no length is applied at once.
  static Tween Start(const Object& owner, float seconds, std::function<void(float)> apply,
                     Ease ease = Ease::OutQuad);

  /// Application's call: moves all tweens on by one frame.
  static void UpdateAll();

  [[nodiscard]] bool running() const;

  /// Stops it where it is. Does nothing if it has ended.
  void Kill() const;

 private:
  explicit Tween(std::uint64_t id) : _id(id) {}

  std::uint64_t _id = 0;
};

/// Calls `apply` with the progress, which ends at exactly 1: at once, counting the present frame's
/// time, and then in every frame. Ends one frame after the last call.
template <class Apply>
Routine Ramp(float seconds, Apply apply) {
  for (float t = 0; t < 1;) {
    t = seconds > 0 ? Clamp01(t + Time::delta() / seconds) : 1;
    apply(t);
    co_await NextFrame();
  }
}

}  // namespace clamber
