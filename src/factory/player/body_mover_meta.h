// The character's body in the factory world. It walks on floors instead of climbing: each limb
// looks for ground straight down from a spot ahead of the body, and the head is held upright.
#pragma once

#include <array>
#include <optional>

#include "gameplay/character/body_mover.h"
#include "platform/physics/physics.h"

namespace clamber::meta {

class BodyMoverMeta final : public BodyMover {
 public:
  /// A move direction whose squared length is no more than this does not steer.
  static constexpr float kMinSqrSteering = 0.1F;

  /// Where each limb looks for ground, from the body, when it walks along +z.
  std::array<Vec3, kLimbCount> ballsRayOffset{{{1, 0, 1}, {-1, 0, 1}, {1, 0, 0.5F}, {-1, 0, 0.5F}}};

  /// One physics step of turning `body` towards `needRotation`. `speed` is how fast, per second,
  /// its spin follows the error.
  static void AngularStabilization(RigidBody& body, Quat needRotation, float speed);

  /// The first counter, machine or wall between the two points: what the body cannot walk through.
  static std::optional<RaycastHit> CastForSolid(Vec3 from, Vec3 to);
  /// Whether the body has room to stand at that point of the floor, but for `besides`.
  static bool IsOpen(Vec3 floor, const Collider& besides);

  /// Turns a walk that runs into something solid along its face, the more the nearer it is, so
  /// that a body brushing a counter slides along it. Pressed against one for a moment, nearly head
  /// on, the body sidles round it to the corner at its nearer end.
  Vec3 SlideAlongSolids(Vec3 direction);

  /// At rest, steps in the free limb that trails furthest from under the head, if one does: a body
  /// that stops with a limb left far behind sinks back towards it, off the spot it stopped on.
  /// False if none had to.
  bool GatherLimbs(float moveTime);

 private:
  void OnStart() override;
  void OnStep() override;
  /// There is nothing to heal or shield here.
  void OnUpdate() override {}

  void ApplyForces() override;
  bool GetMovePoint(Vec3 direction, Vec3 point) override;

  float _pressedTime = 0;       ///< Pushing nearly head on into what is in the way.
  Ref<Collider> _roundedSolid;  ///< Being sidled round.
  Vec3 _roundCorner;            ///< Of `_roundedSolid`, on the floor, where the sidling ends.
  float _roundTime = 0;         ///< Since it began.
};

}  // namespace clamber::meta
