// Runs the character in a level: spawns it, walks it in, turns the joystick into steps, and plays
// the celebration that completes the level.
#pragma once

#include <memory>
#include <vector>

#include "gameplay/core/step_timer.h"
#include "platform/core/color.h"
#include "platform/scene/scene.h"

namespace clamber {

class CanvasGroup;
class Graphic;
class Joystick;
class ParticleSystem;
class SenserInfo;
struct Material;

/// Spawns a character template and makes it the registered player.
BodyMover& SpawnPlayer(const Template& character, const Pose& pose);

class GameCore final : public Component {
 public:
  struct Config {
    std::shared_ptr<Material> wallsMaterial;
    std::shared_ptr<Material> backMaterial;
    std::vector<Color> levelColors;  ///< Each lasts three levels.
    Ref<GameObject> tutorialGO;
    Ref<Joystick> joystickFixed;
    Ref<Joystick> joystickFloat;
    Ref<SenserInfo> joyFixInfo;
    Ref<CanvasGroup> canvasGroup;
    float movePeriod = 0.3F;  ///< Seconds between steps.
    Template confettiGO;
    Template healBullet;
    Template healSplash;
    Ref<ParticleSystem> stepFX;
  } config;

  /// Steering is accepted.
  bool canInput = false;

  [[nodiscard]] static Vec3 playerPosition();

  /// One physics step's worth of walking `bodyMover` in `direction`.
  void MoveBodies(Vec3 direction, BodyMover& bodyMover);

  /// Throws confetti over the finish at `position`, then completes the level.
  void FinishSelebrate(Vec3 position);

  void EmitStepFX(Vec3 position, Vec3 normal);
  Routine ShowTutorialRoutine();
  void ClosePopup();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnStep() override;
  void OnUpdate() override;

  void PaintLevel();
  Routine MovePlayerRoutine();
  Routine FindPlayer(Ref<BodyMover> body);
  Routine WalkIn(Ref<BodyMover> body, Ref<GameObject> target);
  Routine FinishSelebrateRoutine(Vec3 position);

  Ref<Joystick> _joystick;
  Ref<Graphic> _inputArea;
  StepTimer _stepTimer;
};

}  // namespace clamber
