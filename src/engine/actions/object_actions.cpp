/*
 * Carries out the spawn, push and destroy actions when something calls Invoke. The push and
 * destroy actions fill in a target left unset in OnCreate, ahead of any Invoke, while the spawn
 * reads its point and draws a new offset on every call.
 */
#include "engine/actions/object_actions.h"

#include "engine/utilities/intelligent_random.h"

namespace clamber {

void ActionInstantiate::Invoke() {
  // The offset is added along the world's axes, so the point's own rotation has no effect on it.
  const Vec3 base = config.point ? config.point->position() : Vec3();
  Instantiate(config.objectInstantiated, base + RandomOffset(), {}, config.parent.get());
}

// Braces make the draws in the order they are written.
Vec3 ActionInstantiate::RandomOffset() const {
  const auto spread = [this] { return IntelligentRandom::RandomParabola(config.randomRadio); };
  switch (config.positionType) {
    case PositionType::OnCircle: {
      // The flat y becomes the world's z: a draw of {0.3, 0.4} with a radius of 2 gives {0.6, 0,
      // 0.8}.
      const Vec2 point = Random::InsideUnitCircle() * config.randomRadio;
      return {point.x, 0, point.y};
    }
    case PositionType::OnSphere:
      return Random::InsideUnitSphere() * config.randomRadio;
    case PositionType::OnSquare:
      return {spread(), 0, spread()};
    case PositionType::OnCube:
      return {spread(), spread(), spread()};
    case PositionType::OnPlace:
      break;
  }
  return {};
}

void ActionForce::OnCreate() {
  // A body set in the config wins. The search can come up empty, and that shows only at Invoke,
  // which throws.
  if (!config.rigid) config.rigid = gameObject().Find<RigidBody>();
}

void ActionForce::Invoke() {
  if (!config.rigid) throw NullReferenceError("_rigidbody has a null value!...");
  if (!config.randomForce) {
    config.rigid->AddForce(config.direction * config.forceMultiply);
    return;
  }
  // Equal bounds pin an axis: a range from {0, 5, 0} to {0, 8, 0} pushes straight up.
  const auto draw = [this](int axis) {
    return Random::Range(config.minRange[axis], config.maxRange[axis]);
  };
  config.rigid->AddForce(Vec3{draw(0), draw(1), draw(2)} * config.forceMultiply, config.forceMode);
}

void ActionDestroy::OnCreate() {
  if (!config.object) config.object = gameObject();
}

void ActionDestroy::Invoke() {
  Object& doomed = *config.object;
  // The object's real type picks the overload: a component is destroyed alone and its object
  // stays. Anything that is neither kind makes the reference cast throw std::bad_cast.
  if (auto* component = dynamic_cast<Component*>(&doomed)) {
    Destroy(*component);
  } else {
    Destroy(dynamic_cast<GameObject&>(doomed));
  }
}

}  // namespace clamber
