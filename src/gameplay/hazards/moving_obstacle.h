// Travels to and fro with a rest at each end, and spins. It deals no damage itself, so it also
// moves walls and carries items.
#pragma once

#include "platform/scene/game_object.h"

namespace clamber {

class RigidBody;

class MovingObstacle final : public Component {
 public:
  struct Config {
    bool isMoving = false;
    bool isRotating = false;
    float movePeriod = 1;     ///< Seconds from one end to the other. Above 0.
    float rotateSpeed = 1;    ///< Degrees a second.
    float forwardPause = 1;   ///< Seconds of rest after the first travel and every other one,
    float backwardPause = 1;  ///< and after each travel back.
    float startTime = 0;      ///< Seconds into the first travel at which it starts.
    Vec3 moveAmplitude;       ///< From where it is placed to the end at which it starts.
    Vec3 rotateAxis;
    bool randomStartPosition = true;
    bool randomStartRotation = true;
  } config;

  /// Stops for good, in the middle of its travel and unturned.
  void StopMoving();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void Travel();
  void Spin();
  void AdvanceTime();

  Ref<RigidBody> _rigidbody;
  Vec3 _startPosition;
  float _moveTime = 0;
  float _pauseTime = 0;
  float _moveDirection = 1;
  bool _paused = false;
};

}  // namespace clamber
