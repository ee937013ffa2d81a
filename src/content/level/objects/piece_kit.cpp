/*
 * Supplies the steps that the piece readers share: adding meshes, colliders, triggers, hazards and
 * motion to an object, and reading which way a piece faces. The Add functions for meshes and
 * colliders answer what they added, so that callers can build on it or keep a reference. StartGate
 * alone works across frames, waiting for play to begin.
 */
#include "content/level/objects/piece_kit.h"

#include "content/effects/effects.h"
#include "content/level/level_depths.h"
#include "content/level/level_materials.h"
#include "content/level/level_object.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/hazards/moving_obstacle.h"
#include "gameplay/tags.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"

namespace clamber {
namespace {

constexpr float kReachRadius = 4;

// OnCreate reaches only the colliders that exist when it runs, so add them before calling
// HoldUntilStarted, as the pit does.
class StartGate final : public Component {
  void OnCreate() override { SetColliders(false); }
  void OnUpdate() override {
    if (!GameManager::isPlaying()) return;
    SetColliders(true);
    // Switching itself off makes this happen once, so colliders that are disabled later in play
    // stay disabled.
    SetEnabled(false);
  }

  void SetColliders(bool enabled) {
    gameObject().ForEachInChildren<Collider>(
        [enabled](Collider& each) { each.SetEnabled(enabled); });
  }
};

}  // namespace

GameObject& AddModel(GameObject& parent, MeshPtr mesh, Vec3 position) {
  GameObject& model = parent.AddChild("Model", position);
  model.Add<MeshRenderer>({.mesh = std::move(mesh)});
  return model;
}

GameObject& AddGlow(GameObject& parent, MeshPtr mesh, Vec3 position) {
  GameObject& glow = parent.AddChild("Glow", position);
  glow.Add<MeshRenderer>(
      {.mesh = std::move(mesh), .material = GlowMaterial(), .shadows = Shadows::None});
  return glow;
}

void Animate(GameObject& object, std::function<void(GameObject&, float time)> pose) {
  // A pose may change its own captures, as the hint's does, because calling a const std::function
  // is allowed even when it holds a mutable lambda.
  const auto apply = [pose = std::move(pose)](const Animator& animator, float time) {
    pose(animator.gameObject(), time);
  };
  object.Add<Animator>({.states = {{"loop", apply}}});
}

void AddSpin(GameObject& object, float degreesPerSecond) {
  object.Add<MovingObstacle>({.isRotating = true,
                              .rotateSpeed = degreesPerSecond,
                              .rotateAxis = kForward,
                              .randomStartRotation = false});
}

// The layer applies to the whole object, including any other collider on it.
BoxCollider& AddWallCollider(GameObject& object, Vec2 size) {
  object.SetLayer(Layers::kWalls);
  return object.Add<BoxCollider>({.size = {size, kColliderDepth}});
}

BoxCollider& AddZone(GameObject& object, Vec2 size, Vec2 center) {
  return object.Add<BoxCollider>(
      {.size = {size, kColliderDepth}, .center = {center, 0}, .isTrigger = true});
}

Collider& AddRoundZone(GameObject& object, float radius) {
  return object.Add<SphereCollider>({.radius = radius, .isTrigger = true});
}

Collider& AddReach(GameObject& object) {
  // A child of its own, so that the item keeps its layer while the trigger is on the usable one.
  GameObject& reach = object.AddChild("Reach");
  reach.SetLayer(Layers::kUsable);
  return AddRoundZone(reach, kReachRadius);
}

// Adds no trigger itself. The caller may add that before, as lava does, or after, as the laser
// does.
void AddObstacle(GameObject& object, Obstacle::ObstacleType type) {
  object.Add<Obstacle>({.type = type, .damageFX = DamageEffect()});
}

void HoldUntilStarted(GameObject& object) { object.Add<StartGate>(); }

Quat ReadFacing(LevelObject& source) {
  const Quat heading = source.Heading();
  return heading * AngleAxis(source.Number("turn", 0, -180, 180), kForward);
}

HeadedRectangle ReadHeadedRectangle(LevelObject& source) {
  const Quat turn = source.Heading();
  // Makes y the length along the heading. A 6 by 2 rectangle under a quarter turn becomes 2 by 6,
  // and the absolute value drops the signs that turning brings.
  return {turn, glm::abs(Vec2(turn * Vec3(source.size(), 0)))};
}

}  // namespace clamber
