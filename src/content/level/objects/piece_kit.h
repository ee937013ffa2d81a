// What the builders of pieces have in common.
#pragma once

#include <functional>

#include "gameplay/hazards/obstacle.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace clamber {

class BoxCollider;
class Collider;
class LevelObject;

/// A new child that shows `mesh`.
GameObject& AddModel(GameObject& parent, MeshPtr mesh, Vec3 position = {});
/// The same, unlit and see-through.
GameObject& AddGlow(GameObject& parent, MeshPtr mesh, Vec3 position = {});

/// Calls `pose` in every frame, with the object and its age in seconds.
void Animate(GameObject& object, std::function<void(GameObject&, float time)> pose);
/// Turns it about z for ever.
void AddSpin(GameObject& object, float degreesPerSecond);

/// Makes the object a wall that limbs plant on.
BoxCollider& AddWallCollider(GameObject& object, Vec2 size);
BoxCollider& AddZone(GameObject& object, Vec2 size, Vec2 center = {});
Collider& AddRoundZone(GameObject& object, float radius);
/// A new child's trigger, by which hands notice an item on `object`.
Collider& AddReach(GameObject& object);
/// Makes the object's trigger hurt.
void AddObstacle(GameObject& object, Obstacle::ObstacleType type);

/// Keeps the triggers on and below the object off until the level is started: it cannot be won or
/// lost from the menu, behind which the creature walks in.
void HoldUntilStarted(GameObject& object);

/// For a point that is mounted on a wall: from `heading` and `turn`.
Quat ReadFacing(LevelObject& source);

/// A rectangle, seen with its `heading` as up.
struct HeadedRectangle {
  Quat turn;
  Vec2 size;
};
HeadedRectangle ReadHeadedRectangle(LevelObject& source);

}  // namespace clamber
