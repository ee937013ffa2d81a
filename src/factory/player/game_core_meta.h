// Runs the character in the factory world: spawns it, walks it in behind the fade, and steers it
// relative to the camera, taking the player's proxy along.
#pragma once

#include "gameplay/core/step_timer.h"
#include "platform/scene/game_object.h"

namespace clamber {
class Camera;
class CanvasGroup;
class Joystick;
}  // namespace clamber

namespace clamber::meta {

class BodyMoverMeta;
class PlayerController;

class GameCoreMeta final : public Component {
 public:
  struct Config {
    Ref<PlayerController> playerController;
    Ref<Joystick> joystick;
    /// 1.5 above the floor. The walk-in takes the character about 5 units along its forward axis.
    Ref<GameObject> spawnTransform;
    Ref<GameObject> tutorialGO;  ///< The pop-up that ClosePopup hides, if there is one.
    Ref<CanvasGroup> canvasGroup;
    float movePeriod = 0.3F;  ///< Seconds between steps.
  } config;

  /// Steering is accepted.
  bool canInput = false;

  [[nodiscard]] static Vec3 playerPosition();

  /// One frame's worth of walking `bodyMover` in `direction`.
  void MoveBodies(Vec3 direction, BodyMover& bodyMover);

  void ExitMeta();
  void ClosePopup();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void FollowHead(const BodyMover& body, bool steering);
  Routine MovePlayerRoutine();

  Ref<Camera> _camera;
  Ref<BodyMoverMeta> _body;  ///< The spawned creature, once it has walked in.
  StepTimer _stepTimer;
  float _restTime = 0;  ///< Since the last limb was gathered in, while the stick is let go.
};

}  // namespace clamber::meta
