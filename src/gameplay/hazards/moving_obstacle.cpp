/*
 * Places the object on a cosine swing about its start position, turns it, then advances the clock
 * for the next update. AdvanceTime runs the clock over one crossing, holds it through a rest, and
 * flips the direction for the way back. With a RigidBody the motion goes through physics; without
 * one it is written to the object.
 */
#include "gameplay/hazards/moving_obstacle.h"

#include <cmath>

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/rigid_body.h"

namespace clamber {
namespace {

constexpr float kMaxStartAngle = 180;

}  // namespace

void MovingObstacle::StopMoving() {
  config.isMoving = false;
  config.isRotating = false;
  gameObject().SetLocalPosition(_startPosition);
  gameObject().SetLocalRotation({});
}

void MovingObstacle::OnCreate() {
  GameObject& object = gameObject();
  _rigidbody = object.Find<RigidBody>();
  _startPosition = object.localPosition();
  _moveTime = config.startTime;
  if (config.randomStartPosition && config.isMoving) {
    // Replaces startTime.
    _moveTime = Random::Range(0.0F, config.movePeriod);
  }
  if (config.randomStartRotation && config.isRotating) {
    const float angle = Random::Range(0.0F, kMaxStartAngle);
    object.SetLocalRotation(object.localRotation() * AngleAxis(angle, config.rotateAxis));
  }
}

void MovingObstacle::OnUpdate() {
  if (config.isMoving) Travel();
  if (config.isRotating) Spin();
  AdvanceTime();
}

void MovingObstacle::Travel() {
  // With a movePeriod of 2, the swing is 1 at time 0, 0 at 1 and -1 at 2, slowing towards both
  // ends.
  const float swing = _moveDirection * std::cos(_moveTime * kPi / config.movePeriod);
  const Vec3 position = _startPosition + config.moveAmplitude * swing;
  if (_rigidbody) {
    // The swing is reckoned in the parent's space, but the rigid body is moved in the world's.
    const GameObject* parent = gameObject().parent();
    _rigidbody->MovePosition(parent != nullptr ? parent->TransformPoint(position) : position);
  } else if (position != gameObject().localPosition()) {
    gameObject().SetLocalPosition(position);
  }
}

void MovingObstacle::Spin() {
  const Quat turn = AngleAxis(Time::delta() * config.rotateSpeed, config.rotateAxis);
  if (_rigidbody) {
    // Normalised because rounding errors would build up over many turns.
    const Quat rotation = glm::normalize(_rigidbody->rotation() * turn);
    _rigidbody->SetRotation(rotation);
    _rigidbody->MoveRotation(rotation);
  } else {
    gameObject().SetLocalRotation(glm::normalize(gameObject().localRotation() * turn));
  }
}

void MovingObstacle::AdvanceTime() {
  if (_paused) {
    if (_pauseTime > (_moveDirection > 0 ? config.forwardPause : config.backwardPause)) {
      _paused = false;
      // Clock and direction must change together to keep the object in place: the swing was 1 *
      // cos(pi) = -1 and becomes -1 * cos(0) = -1. Either change alone would throw it to the other
      // end.
      _moveTime = 0;
      _moveDirection = -_moveDirection;
    } else {
      _pauseTime += Time::delta();
    }
  } else if (_moveTime > config.movePeriod) {
    // The clock can overshoot by part of a frame; set back, it holds the object exactly at the end
    // while it rests.
    _moveTime = config.movePeriod;
    _paused = true;
    _pauseTime = 0;
  } else {
    _moveTime += Time::delta();
  }
}

}  // namespace clamber
