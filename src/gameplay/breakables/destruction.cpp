/*
 * Breaks a whole object into loose parts. A touch or a direct call starts one routine that either
 * shakes the object and releases its parts one by one, or releases them all together; then it
 * pushes them outwards, lets them settle, and shrinks away those that have come to rest. The parts
 * stay kinematic until released, and that flag tells held parts from loose ones.
 */
#include "gameplay/breakables/destruction.h"

#include <cmath>

#include "gameplay/tags.h"
#include "platform/core/time.h"
#include "platform/physics/contact.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"

namespace clamber {
namespace {

constexpr float kShakesPerSecond = 5;
constexpr float kFirstShake = 0.02F;
constexpr float kLastShake = 0.04F;
// Compared with squared distances, so it stands for about 31.6 units.
constexpr float kSearchLimitSqr = 1000;
constexpr float kExplosionRadius = 3;
constexpr float kSettleSeconds = 1;
constexpr float kScanPause = 0.25F;
constexpr float kRestSpeedSqr = 0.01F;
constexpr float kShrinkSeconds = 1;

bool IsAtRest(const Ref<RigidBody>& part) {
  return part && !part->isKinematic() && SqrLength(part->velocity()) < kRestSpeedSqr;
}

Routine ShrinkRoutine(Ref<GameObject> part) {
  // The part is tested on every pass because something else may destroy it between frames.
  for (float t = 0; t < kShrinkSeconds && part;) {
    part->SetLocalScale(1 - t / kShrinkSeconds);
    t += Time::delta();
    co_await EndOfFrame();
  }
  if (part) Destroy(*part);
}

}  // namespace

void Destruction::StartDestruct(Vec3 point) {
  config.trigger->SetEnabled(false);
  StartRoutine(Destruct(point));
}

void Destruction::OnTriggerEnter(const Contact& contact) {
  if (!config.destructOnTrigger || !_ready) return;
  const GameObject& other = contact.other.gameObject();
  if (!other.HasTag(Tags::kBall) && !other.HasTag(Tags::kPlayer)) return;
  _ready = false;
  StartDestruct(other.position());
}

Routine Destruction::Destruct(Vec3 point) {
  if (config.destructOnTrigger) {
    co_await CrumbleRoutine(point);
  } else {
    co_await SmashRoutine();
  }
  for (const Ref<RigidBody>& part : config.rigidbodies) {
    if (part) part->AddExplosionForce(config.explodeForce, point, kExplosionRadius);
  }
  co_await Seconds(kSettleSeconds);
  co_await CleanUpRoutine();
}

Routine Destruction::CrumbleRoutine(Vec3 point) {
  for (float t = 0; t < config.signalPeriod;) {
    // A signalPeriod of 0 skips the loop, so this never divides by zero.
    const float amplitude = Lerp(kFirstShake, kLastShake, t / config.signalPeriod);
    // One swing lasts 0.2 s. With a period of 1 s, at t = 0.05 the sine is 1 and the amplitude
    // 0.021, so the visual stands 0.021 up.
    const float swing = std::sin(t * 2 * kPi * kShakesPerSecond);
    config.singleVisual->SetLocalPosition(kUp * (amplitude * swing));
    t += Time::delta();
    co_await EndOfFrame();
  }
  SwapForParts();
  // Each released part stops being kinematic and drops out of the search, so the loop ends when
  // none is held.
  while (RigidBody* part = NextPartToRelease(point)) {
    part->SetKinematic(false);
    co_await NextStep();
  }
}

Routine Destruction::SmashRoutine() {
  if (config.singleRB) {
    // Copied before the swap, because the whole body may have moved away from where the parts were
    // placed.
    config.boxParts->SetPose({config.singleRB->position(), config.singleRB->rotation()});
    // With its collider gone it would fall for ever.
    config.singleRB->SetKinematic(true);
  }
  SwapForParts();
  for (const Ref<RigidBody>& part : config.rigidbodies) {
    if (part) part->SetKinematic(false);
  }
  co_await NextStep();
}

Routine Destruction::CleanUpRoutine() {
  std::vector<Ref<RigidBody>>& parts = config.rigidbodies;
  while (!parts.empty()) {
    // The part that moves into a freed place waits for the next scan.
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (!IsAtRest(parts[i])) continue;
      StartRoutine(ShrinkRoutine(parts[i]->gameObject()));
      // Taken off the list at once, so that a later scan does not shrink it twice. With A, B, C
      // and D all at rest, the first scan takes A and C, the second B and the third D.
      parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i));
      co_await Seconds(kScanPause);
    }
    co_await Seconds(kScanPause);
  }
}

void Destruction::SwapForParts() {
  config.boxParts->SetActive(true);
  config.singleVisual->SetActive(false);
  config.singleCollider->SetEnabled(false);
}

/// The nearest one still held, or the first in the list if all are beyond the search limit.
RigidBody* Destruction::NextPartToRelease(Vec3 point) const {
  RigidBody* next = nullptr;
  float nearest = kSearchLimitSqr;
  for (const Ref<RigidBody>& part : config.rigidbodies) {
    if (!part || !part->isKinematic()) continue;
    const float distance = SqrLength(part->position() - point);
    // The first held part is taken at any distance: squared distances of 1200 and 1100 keep the
    // first, while 1200 and 900 choose the second.
    if (next == nullptr || distance < nearest) next = part.get();
    nearest = std::min(nearest, distance);
  }
  return next;
}

}  // namespace clamber
