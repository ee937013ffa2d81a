#include "content/creature/rig.h"

#include <string>

#include "factory/player/body_mover_meta.h"
#include "gameplay/character/rope_solver.h"
#include "gameplay/tags.h"
#include "platform/physics/ball_joint.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/rope/rope.h"
#include "platform/rope/rope_world.h"

namespace clamber {
namespace {

struct Build {
  float halfMass;       ///< At 2 the body outruns its hands; at 20 it cannot climb.
  float maxRopeLength;  ///< Limbs tear off near this length, and hands reach out below about half.
};

// A climber's feet have to let go early, or they tether it when it crosses to the other wall.
constexpr Build kClimber{.halfMass = 5.5F, .maxRopeLength = 4};
constexpr Build kWalker{.halfMass = 7, .maxRopeLength = 6};

/// Any further, and on a phone the creature nears the screen's side edge while climbing sideways.
/// The lead is also the gap between where it rides climbing up and climbing down: at 5, framed
/// clear of the thumb while climbing up, it rode 10% down the screen climbing down, under the top
/// bar.
constexpr float kCameraLead = 3.3F;

constexpr float kLimbMass = 0.2F;
constexpr float kLimbDrag = 2;
constexpr float kFriction = 0.2F;

constexpr float kRopeLength = 1;
constexpr float kRopeStiffness = 100;

constexpr LayerMask kWalls{Layers::kWalls};

struct LimbPlan {
  const char* name;
  BallType type;
  float side;
};

constexpr std::array<LimbPlan, kLimbCount> kLimbs{{{"Right hand", BallType::Hand, 1},
                                                   {"Left hand", BallType::Hand, -1},
                                                   {"Right foot", BallType::Foot, 1},
                                                   {"Left foot", BallType::Foot, -1}}};

Build BuildOf(CreatureMode mode) { return mode == CreatureMode::Level ? kClimber : kWalker; }

RigidBody::Config BallConfig(CreatureMode mode, float mass, Axes lockRotation) {
  return {.mass = mass,
          .friction = kFriction,
          .interpolate = true,
          .lockPosition = {.z = mode == CreatureMode::Level},
          .lockRotation = lockRotation};
}

GameObject& AddHalf(GameObject& root, std::string name, Vec3 position,
                    const RigidBody::Config& config) {
  GameObject& half = root.AddChild(std::move(name), position);
  half.SetTag(Tags::kPlayer);
  half.SetLayer(Layers::kPlayer);
  half.Add<RigidBody>(config);
  half.Add<SphereCollider>({.radius = CreatureRig::kBodyRadius});
  return half;
}

CreatureRig::Limb AddLimb(GameObject& root, GameObject& half, const LimbPlan& plan,
                          CreatureMode mode) {
  GameObject& limb =
      root.AddChild(plan.name, half.localPosition() + kRight * plan.side * kRopeLength);
  limb.SetTag(Tags::kBall);
  limb.SetLayer(Layers::kBalls);
  // What a limb carries must not tumble.
  RigidBody::Config physics = BallConfig(mode, kLimbMass, kAllAxes);
  physics.drag = kLimbDrag;
  auto& rigidbody = limb.Add<RigidBody>(physics);
  auto& collider = limb.Add<SphereCollider>({.radius = CreatureRig::kLimbRadius});
  GameObject& visual = limb.AddChild("Visual");
  visual.SetLocalScale(BallMover::kAliveScale);

  GameObject& ropeObject = root.AddChild(limb.name() + " rope");
  auto& rope = ropeObject.Add<Rope>({.world = root.Get<RopeWorld>(),
                                     .start = half.Get<RigidBody>(),
                                     .end = rigidbody,
                                     .restLength = kRopeLength,
                                     .stiffness = kRopeStiffness});
  auto& solver = ropeObject.Add<RopeSolver>({.rope = rope,
                                             .startTarget = half,
                                             .endTarget = limb,
                                             .maxRopeLength = BuildOf(mode).maxRopeLength});

  return {limb.Add<BallMover>({.type = plan.type,
                               .wallsLayer = kWalls,
                               .noSeeLayer = kWalls,
                               .rigidbody = rigidbody,
                               .collider = collider,
                               .connectedRope = solver,
                               .visual = visual}),
          rope};
}

}  // namespace

CreatureRig AddCreatureRig(GameObject& root, CreatureMode mode) {
  const bool inLevel = mode == CreatureMode::Level;
  const float mass = BuildOf(mode).halfMass;
  root.Add<RopeWorld>({.obstacles = kWalls});

  const Vec3 toHead = (inLevel ? kUp : kForward) * CreatureRig::kBodyLength;
  GameObject& head =
      AddHalf(root, "Head", toHead / 2.0F, BallConfig(mode, mass, inLevel ? kAllAxes : Axes()));
  head.SetRotation(inLevel ? Quat() : LookRotation(-root.forward()));
  GameObject& rear =
      AddHalf(root, "Rear", -toHead / 2.0F, BallConfig(mode, mass, {.x = inLevel, .y = inLevel}));
  rear.Add<BallJoint>({.connectedBody = head.Get<RigidBody>(), .anchor = toHead});

  CreatureRig rig{.head = head, .rear = rear};
  BodyMover::Config body{.bodyRBs = {head.Get<RigidBody>(), rear.Get<RigidBody>()},
                         .bodyColliders = {head.Get<Collider>(), rear.Get<Collider>()},
                         .obstacleLayers = kWalls,
                         .cameraMoveOffset = kCameraLead};
  for (int i = 0; i < kLimbCount; ++i) {
    rig.limbs[i] = AddLimb(root, kLimbs[i].type == BallType::Hand ? head : rear, kLimbs[i], mode);
    body.balls[i] = rig.limbs[i].ball;
  }
  rig.body = inLevel ? root.Add<BodyMover>(body) : root.Add<meta::BodyMoverMeta>(body);
  return rig;
}

}  // namespace clamber
