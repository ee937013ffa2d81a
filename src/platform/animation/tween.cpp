/*
 * Keeps the run's tweens in one list and hands each callback its eased progress once a frame. A
 * handle holds only an id, so one that outlives its tween simply finds nothing. Ids start at 1,
 * which leaves 0 for the empty handle.
 */
#include "platform/animation/tween.h"

#include <algorithm>
#include <list>

#include "platform/core/callback.h"
#include "platform/core/run.h"

namespace clamber {
namespace {

struct RunningTween {
  std::uint64_t id;
  Callback<float> apply;
  Ease ease;
  float seconds;
  float elapsed = 0;
  bool ended = false;
};

struct Tweens {
  std::list<RunningTween> all;  ///< A list, because applying one may start others.
  std::uint64_t lastId = 0;
};

RunningTween* FindRunning(std::uint64_t id) {
  for (RunningTween& tween : PerRun<Tweens>().all) {
    if (tween.id == id && !tween.ended && tween.apply) return &tween;
  }
  return nullptr;
}

}  // namespace

Tween Tween::Start(const Object& owner, float seconds, std::function<void(float)> apply,
                   Ease ease) {
  Callback<float> callback(owner, std::move(apply));
  if (seconds <= 0) {
    callback(1);
    return {};
  }
  auto& tweens = PerRun<Tweens>();
  tweens.all.push_back({++tweens.lastId, std::move(callback), ease, seconds});
  return Tween(tweens.lastId);
}

void Tween::UpdateAll() {
  auto& tweens = PerRun<Tweens>();
  // Tweens started by a callback during this pass have higher ids and wait for the next frame.
  const std::uint64_t lastDue = tweens.lastId;
  for (RunningTween& tween : tweens.all) {
    if (tween.ended || tween.id > lastDue) continue;
    tween.elapsed += Time::delta();
    // Set before the call, so the callback already sees its tween as not running in the last one.
    tween.ended = tween.elapsed >= tween.seconds;
    tween.apply(Eased(tween.ease, tween.elapsed / tween.seconds));
  }
  tweens.all.remove_if([](const RunningTween& tween) { return tween.ended || !tween.apply; });
}

bool Tween::running() const { return FindRunning(_id) != nullptr; }

void Tween::Kill() const {
  // Only marks it, since a callback may kill its own tween while UpdateAll stands on that element.
  if (RunningTween* tween = FindRunning(_id)) tween->ended = true;
}

}  // namespace clamber
