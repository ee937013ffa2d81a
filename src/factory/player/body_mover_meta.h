// The character's body in the factory world. It walks on floors instead of climbing: each limb
// looks for ground straight down from a spot ahead of the body, and the head is held upright.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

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

  /// Turns a walk that runs into something solid along its face, the more the nearer it is, so
  /// that a body brushing a counter slides along it. Pressed against one for a moment, nearly head
  /// on, the body sidles round it, and round what stands in a row with it, from corner to corner by
  /// the shorter way that has room, until it no longer stands in the way.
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

  /// The floor where a limb that steps from `from` to above `column` plants: short of the first
  /// face on the way, or it would hold the body against that face. None if there is no floor.
  [[nodiscard]] std::optional<RaycastHit> FloorShortOfSolids(Vec3 from, Vec3 column) const;

  /// What the walk does about what stands in its way.
  enum class Sidling {
    Free,      ///< Nothing is in the way, or it is brushed past.
    Pressed,   ///< Pushed into nearly head on, for `_pressedTime`.
    Rounding,  ///< Gone round, corner by corner: `_round`.
  };

  /// A solid being sidled round, as the rectangle of floor that the body keeps to about it.
  struct Round {
    Ref<Collider> solid;
    std::vector<Ref<Collider>> row;  ///< Those beside it, in the way too, that led to it.
    Vec3 middle;
    Vec3 out;    ///< The axis of the face that was pushed into, away from the solid.
    Vec3 along;  ///< The other axis.
    Vec2 reach;  ///< From the middle along `out` and `along`, clear of the corners.
    Vec2 side;   ///< The corner that is headed for, as the signs of `out` and `along`.
    int turns = 0;
    float time = 0;       ///< Since the last corner.
    float clearTime = 0;  ///< For which it has not been in the way.

    static Round Of(Collider& solid, Vec3 out, Vec2 side);
    [[nodiscard]] bool Has(const Collider& collider) const {
      return &collider == solid.get() ||
             std::ranges::any_of(row, [&](const auto& one) { return one.get() == &collider; });
    }
    [[nodiscard]] Vec3 Corner(Vec2 signs) const {
      return middle + out * signs.x * reach.x + along * signs.y * reach.y;
    }
    /// Round one more corner, keeping on the same way round.
    [[nodiscard]] Vec2 NextSide() const {
      return turns % 2 == 0 ? Vec2(-side.x, side.y) : Vec2(side.x, -side.y);
    }
  };

  /// The first solid but `besides` that leaves the body no room to stand at that point of the
  /// floor.
  static Collider* SolidAt(Vec3 floor, const Collider& besides);
  /// Where the body looks along `wanted` from: its head and either shoulder.
  [[nodiscard]] std::array<Vec3, 3> HeadAndShoulders(Vec3 wanted) const;
  /// The nearest face within reach along `wanted`, from the head and either shoulder.
  [[nodiscard]] std::optional<RaycastHit> FaceAhead(Vec3 wanted) const;
  /// Whether what is gone round is still across the way that the body, at its width, would go
  /// along `wanted`.
  [[nodiscard]] bool InTheWay(const Round& round, Vec3 wanted) const;
  /// What keeps the body from the corner headed for, or from going on past the solid's side to the
  /// next one. Null if nothing does.
  [[nodiscard]] static Collider* Blocker(const Round& round);
  /// The way round `solid` past its end `end` (1 or -1 along the face whose axis is `out`), and
  /// round what stands in a row with it there. None if the body cannot get by.
  [[nodiscard]] std::optional<Round> WayRound(Collider& solid, Vec3 out, float end) const;
  /// Sets out round the face that was pushed into, walking along `wanted`, by the shorter way that
  /// has room. False if neither has.
  bool StartRounding(const RaycastHit& face, Vec3 normal, Vec3 wanted);
  /// Where the rounding leads on this frame. None once it is over.
  std::optional<Vec3> KeepRounding(Vec3 wanted);

  Sidling _sidling = Sidling::Free;
  float _pressedTime = 0;
  Round _round;
};

}  // namespace clamber::meta
