#include "common/player_data.h"
#include "content/factory/floor_plan.h"
#include "content/factory/food/food_stations.h"
#include "e2e/game_test.h"
#include "factory/food/food.h"
#include "factory/player/player_controller.h"
#include "gameplay/character/body_mover.h"
#include "platform/physics/rigid_body.h"
#include "playtest/factory_journeys.h"

namespace clamber::meta {
namespace {

class FactoryWalkingTest : public GameTest {
 protected:
  FactoryWalkingTest() { playtest::EnterFactory(Launch()); }

  static Vec3 head() { return PlayerData::playerMover->headPosition(); }

  /// How far the creature gets, staying on its feet and upright all the while.
  Vec3 Walk(Vec2 stick, float seconds) {
    const Vec3 start = head();
    game->Stick(stick);
    for (float t = 0; t < seconds; t += 0.1F) {
      game->StepSeconds(0.1F);
      EXPECT_NEAR(head().y, 1.4F, 0.6F);
      EXPECT_GT(PlayerData::playerMover->config.bodyRBs[0]->gameObject().up().y, 0.5F);
    }
    game->StickOff();
    return head() - start;
  }
};

TEST_F(FactoryWalkingTest, TheStickSteersAcrossTheScreenOnceItIsPushedFarEnough) {
  EXPECT_TRUE(PlayerData::factoryTutorialDone());
  EXPECT_GT(head().x, plan::kSpawn.x + 3) << "It has walked in";
  game->StepSeconds(2);
  EXPECT_LT(Length(Walk({0.3F, 0}, 1)), 0.05F);

  for (const Vec2& stick : {Vec2(0, 1), Vec2(0, -1), Vec2(-1, 0), Vec2(1, 0)}) {
    const Vec3 moved = Walk(stick, 2);
    EXPECT_GT(Dot(moved, {stick.x, 0, stick.y}), 2) << stick.x << ", " << stick.y;
  }
  // At rest the head has some slack before it drags the proxy along.
  const Vec3 proxy = FindFirst<PlayerController>()->gameObject().position();
  EXPECT_LT(Distance(proxy, head() * Vec3(1, 0, 1)), 0.65F);
}

// Steering straight at a pad that a counter hides, as a new player does, gets round the counter.
TEST_F(FactoryWalkingTest, AStraightWalkGoesRoundTheCountersInTheWay) {
  const std::pair<Vec3, Vec3> walks[] = {
      {plan::PlotPad(0, 0), plan::kGenerator + kStationPad},
      {plan::PlotPad(0, 0), plan::kDistributor + kStationPad},
      {plan::PlotPad(0, 2), plan::kGenerator + kStationPad},
      {plan::PlotPad(0, 1), plan::kDistributor + kStationPad},
  };
  for (const auto& [from, to] : walks) {
    playtest::WalkTo(*game, from);
    const bool arrived = game->StepUntil(
        [&] {
          const Vec3 way = (to - head()) * Vec3(1, 0, 1);
          if (Length(way) < 0.8F) return true;
          game->Stick(Vec2(way.x, way.z) / Length(way));
          return false;
        },
        12);
    game->StickOff();
    EXPECT_TRUE(arrived) << "From " << from.x << ", " << from.z << " to " << to.x << ", " << to.z
                         << " it stopped at " << head().x << ", " << head().z;
  }
}

TEST_F(FactoryWalkingTest, FoodIsCarriedClearOfTheHeadAndDoesNotTowTheBody) {
  playtest::WalkTo(*game, plan::kGenerator + kStationPad);
  game->StepSeconds(5);
  ASSERT_EQ(FindFirst<PlayerController>()->takenFoodCount(), 3);
  EXPECT_LT(Length(Walk({}, 3)), 0.05F);

  for (const Vec2& stick : {Vec2(0, -1), Vec2(1, 0), Vec2(-1, 0)}) {
    EXPECT_GT(Length(Walk(stick, 1.5F)), 1.5F);
    for (const auto& food : FindAll<Food>()) {
      EXPECT_GT(Distance(food->gameObject().position(), head()), 1);
      EXPECT_GT(food->gameObject().position().y, head().y);
    }
  }
}

}  // namespace
}  // namespace clamber::meta
