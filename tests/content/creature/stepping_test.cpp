/*
 * Exercises a creature's limbs between two walls: which may step, when a hand may grab at open
 * air, how a limb carries a coin, what overstretch tears off and how a saved pose returns. Most
 * tests first plant all limbs on the walls, then act on the body or a limb, let simulated time
 * pass and read the limbs' states.
 */
#include "content/creature/rig.h"
#include "gameplay/character/rope_solver.h"
#include "gameplay/items/coin.h"
#include "gameplay/tags.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"
#include "support/app_test.h"

namespace clamber {
namespace {

constexpr float kPeriod = 0.3F;
constexpr int kRightHand = 0;
constexpr int kRightFoot = 2;

/// The bare rig, head up, in a shaft 4 wide.
class SteppingTest : public AppTest {
 protected:
  SteppingTest() {
    // Each wall is 2 thick and centred 3 from the axis, so its inner face is at x = 2 or -2, where
    // PlantAllLimbs sends the limbs.
    for (const float x : {-3.0F, 3.0F}) {
      GameObject& wall = CreateObject("Wall", {x, 0, 0});
      wall.SetLayer(Layers::kWalls);
      wall.Add<BoxCollider>({.size = {2, 100, 4}});
    }
    Instantiate([this](GameObject& root) { rig = AddCreatureRig(root, CreatureMode::Level); });
    RunFrames(2);
  }

  BallMover& limb(int index) const { return *rig.limbs[index].ball; }
  bool Attempt(Vec3 direction) const { return rig.body->MoveInDirection(direction, kPeriod); }

  void PlantAllLimbs() {
    for (int i = 0; i < kLimbCount; ++i)
      limb(i).SwitchPoint({i % 2 == 0 ? 2 : -2, 0, 0}, {}, kPeriod);
    RunSeconds(1.5F);
    ASSERT_EQ(rig.body->fixedBalls(), kLimbCount);
  }

  CreatureRig rig;
};

TEST_F(SteppingTest, EnoughLimbsAlwaysStayBehind) {
  const std::pair<int, int> freeLimbsAndSteps[] = {{4, 2}, {3, 1}, {2, 1}, {1, 0}};
  for (const auto& [freeLimbs, expected] : freeLimbsAndSteps) {
    for (int i = 0; i < kLimbCount; ++i) {
      // Clears the moves begun in the row before. Limbs from freeLimbs on then count as busy: for
      // {3, 1}, limbs 0 to 2 are free and just one may step. No time passes between attempts, so a
      // limb that has stepped is still moving at the next.
      limb(i).isMoving = false;
      limb(i).haveItem = i >= freeLimbs;
    }
    int steps = 0;
    for (int attempt = 0; attempt < kLimbCount; ++attempt) steps += Attempt(kUp) ? 1 : 0;
    EXPECT_EQ(steps, expected) << "with " << freeLimbs << " free";
  }
}

TEST_F(SteppingTest, OnlyTheSeventhBackwardAttemptIsPlanned) {
  PlantAllLimbs();
  for (int attempt = 1; attempt < 7; ++attempt) EXPECT_FALSE(Attempt(-kUp)) << attempt;
  EXPECT_TRUE(Attempt(-kUp));
  // The permitted step does not open the way back: the next attempt is refused again.
  EXPECT_FALSE(Attempt(-kUp));
}

TEST_F(SteppingTest, AHandGrabsAtOpenAirOnlyAfterHalfASecondAndThenDrops) {
  const Vec3 weakPush = kUp * 0.5F;  // Its rays fall short of the walls.
  // Starts the half-second wait afresh. No frame runs during the loop, so all its attempts fall
  // within the wait.
  rig.body->lastHandMoveTime = Time::now();
  for (int i = 0; i < kLimbCount; ++i) EXPECT_FALSE(Attempt(weakPush));

  RunSeconds(0.6F);
  EXPECT_TRUE(Attempt(weakPush));
  RunSeconds(2);
  EXPECT_EQ(limb(kRightHand).currentState(), BallState::MidAir);
  EXPECT_TRUE(limb(kRightHand).canMove());
}

TEST_F(SteppingTest, AnyLimbCarriesAShowCoinUntilItTouchesTheBody) {
  PlantAllLimbs();
  BallMover& foot = limb(kRightFoot);
  // Limbs 0 and 2 are both planted at (2, 0, 0), so the hand would reach the coin along with the
  // foot.
  limb(kRightHand).gameObject().SetPosition({2, 2, 0});  // Out of the coin's way.
  RunFrames(2);
  const Ref<GameObject> coin = CreateObject("Coin", foot.gameObject().position());
  int effects = 0;
  const Template effect = [&effects](GameObject&) { ++effects; };
  coin->Add<SphereCollider>({.radius = 0.1F, .isTrigger = true});
  coin->Add<Coin>({.collectFX = effect});
  RunFrames(3);
  EXPECT_EQ(coin->parent(), &foot.gameObject());
  EXPECT_TRUE(foot.haveItem && foot.isMoving);

  // Carrying ends at the body: the coin is destroyed, its effect is made once and the foot is free
  // again.
  coin->SetPosition(rig.head->position());
  RunFrames(3);
  EXPECT_FALSE(coin);
  EXPECT_EQ(effects, 1);
  EXPECT_TRUE(foot.canMove());
}

TEST_F(SteppingTest, LastingOverstretchTearsOffAFootBeforeAHand) {
  PlantAllLimbs();
  // Holds both halves of the body still, so that the ropes' stretch stays as measured below.
  for (const auto& half : {rig.head, rig.rear}) half->Get<RigidBody>().SetKinematic(true);
  RunSeconds(1);
  for (const int index : {kRightHand, kRightFoot}) {
    RopeSolver& solver = *limb(index).config.connectedRope;
    // Lowers the limit until the rope's present length is a stretch of 1. With a limit of 3 and a
    // stretch of 0.5, the new limit is 1 + 0.5 x 2 = 2.
    solver.config.maxRopeLength = 1 + solver.ropeStretch() * (solver.config.maxRopeLength - 1);
  }

  RunSeconds(0.2F);
  EXPECT_EQ(rig.body->fixedBalls(), kLimbCount) << "a stretch of 1, but not for long";
  RunSeconds(0.2F);
  EXPECT_EQ(limb(kRightFoot).currentState(), BallState::MidAir);
  EXPECT_EQ(limb(kRightHand).currentState(), BallState::Sticked);
}

TEST_F(SteppingTest, ASavedPoseIsRestoredWithItsHolds) {
  PlantAllLimbs();
  const Vec3 saved = rig.body->GetMeanPosition(false);
  rig.body->SavePosition();
  for (int i = 0; i < kLimbCount; ++i) limb(i).LetGo();
  RunSeconds(1.5F);
  // Without a real fall, the closeness checked after loading would prove nothing.
  ASSERT_GT(Distance(rig.body->GetMeanPosition(false), saved), 2);

  rig.body->StartRoutine(rig.body->LoadPosition());
  RunSeconds(1.1F);
  EXPECT_LT(Distance(rig.body->GetMeanPosition(false), saved), 0.2);
  EXPECT_EQ(rig.body->fixedBalls(), kLimbCount);
}

}  // namespace
}  // namespace clamber
