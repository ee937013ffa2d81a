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

  /// A walk that runs into something solid, as it goes along what it meets: near a face it loses
  /// what goes into the face and keeps what goes along it, the way the thumb leans. Pushed straight
  /// at a face, it stops there; it never turns against the lean, nor round the solid. A solid that
  /// only a shoulder meets is slipped past on the side the thumb leans to.
  [[nodiscard]] Vec3 SlideAlongSolids(Vec3 direction) const;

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

  /// The floor where a limb that steps from `from`, `ahead` along the walk and then `aside`,
  /// plants: short of the first face on the way, or it would hold the body against that face, or
  /// pull it round the face's end. None if there is no floor.
  [[nodiscard]] std::optional<RaycastHit> FloorShortOfSolids(Vec3 from, Vec3 ahead,
                                                             Vec3 aside) const;
  /// `to`, or short of the first face between it and `from`.
  [[nodiscard]] static Vec3 ShortOfSolids(Vec3 from, Vec3 to);

  /// The nearest face within reach along `wanted`, from the head and either shoulder.
  [[nodiscard]] std::optional<RaycastHit> FaceAhead(Vec3 wanted) const;
};

}  // namespace clamber::meta
