/*
 * Follows food from the generator's belt through the player's stack and the distributor's pivots
 * to an employee, checking what is counted, pooled and saved on the way. The tests measure how
 * long an item takes, or cut a step short by leaving or restarting in the middle of it. Food that
 * is lost or does not fit goes back to the pool, so the number of items in play shows whether one
 * was left behind.
 */
#include "factory/bare_factory.h"
#include "factory/food/food_distributor_model.h"
#include "gameplay/character/ball_mover.h"
#include "platform/animation/animator.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"

namespace clamber::meta {
namespace {

using testing::ElementsAre;

class FoodChainTest : public BareFactory {
 protected:
  /// Food that is not in the pool.
  static std::size_t FoodInPlay() { return FindAll<Food>().size(); }

  // Measures from the call until the carried count rises above its present value, so the result is
  // the wait for one more item, not the time since the last one.
  float SecondsToNextItem() {
    const int carried = player->takenFoodCount();
    return RunUntil([&] { return player->takenFoodCount() > carried; });
  }

  // An item at the origin of its pivot has finished its flight, so call this after the handover
  // has had time to end.
  void ExpectStoredOnPivots(int count) {
    EXPECT_EQ(distributor->foodCount(), count);
    const auto& pivots = FindFirst<FoodDistributorModel>()->foodPivotPoints();
    for (int i = 0; i < count; ++i) {
      ASSERT_EQ(pivots.at(i)->children().size(), 1) << i;
      EXPECT_LT(Length(pivots[i]->children().front()->localPosition()), 0.001F) << i;
    }
  }
};

TEST_F(FoodChainTest, TheGeneratorSpeedsUpAndStacksFoodUntilThePlayerIsFull) {
  Open({});
  generator->config.generateAcceleration = 0.5F;
  generator->Interact(*player);
  // The wait is multiplied by the acceleration after each item: 1 s, 0.5 s, 0.25 s. The third item
  // fills the player, and the extra second below must not bring a fourth.
  for (const float seconds : {1.0F, 0.5F, 0.25F}) EXPECT_NEAR(SecondsToNextItem(), seconds, 0.04F);
  RunSeconds(1);

  EXPECT_EQ(generator->config.playersFoodText->text(), "MAX");
  EXPECT_EQ(FoodInPlay(), 3);
  EXPECT_TRUE(hand->haveItem);
  std::vector<float> heights;
  // GiveFood hands over the top of the stack first, hence the falling heights.
  for (const auto& food : player->GiveFood()) heights.push_back(food->gameObject().position().y);
  EXPECT_THAT(heights, ElementsAre(1 + 2 * kFoodHeight, 1 + kFoodHeight, 1));
  EXPECT_FALSE(hand->haveItem);

  stats->Upgrade(StatType::Income);
  stats->Upgrade(StatType::PlayerCapacity);
  EXPECT_EQ(player->foodCapacity(), 5);
}

TEST_F(FoodChainTest, LeavingTheGeneratorLosesTheItemOnTheBeltAndTheSpeed) {
  Open({});
  generator->config.generateAcceleration = 0.5F;
  generator->Interact(*player);
  // The first item arrives at 1 s and the second is due at 1.5 s, so at 1.3 s one is carried and
  // one is on the belt.
  RunSeconds(1.3F);
  generator->StopInteract(Hire({}));
  EXPECT_EQ(FoodInPlay(), 2) << "An employee passing by must not stop it";

  generator->StopInteract(*player);
  RunSeconds(1);
  EXPECT_EQ(FoodInPlay(), 1);
  EXPECT_EQ(generator->config.canvasGroup->alpha(), 0);

  generator->Interact(*player);
  // The text shows the room that is left, 3 - 1 = 2, and the wait is back at 1 s.
  EXPECT_EQ(generator->config.playersFoodText->text(), "2");
  EXPECT_NEAR(SecondsToNextItem(), 1, 0.04F);
}

TEST_F(FoodChainTest, AHandoverStoresWhatFitsAndPoolsTheRest) {
  Open({});
  std::vector<int> events;
  distributor->onTakeFood.Listen(*player, [&](int count) { events.push_back(count); });
  distributor->onInteract.Listen(*player, [&] { events.push_back(-1); });
  distributor->Interact(*player);
  EXPECT_THAT(std::exchange(events, {}), ElementsAre(-1)) << "Empty-handed";

  Carry(5);
  distributor->Interact(*player);
  const Animator& animator = *FindFirst<FoodDistributorModel>()->config.animator;
  EXPECT_TRUE(animator.GetBool("open_cap"));
  EXPECT_NEAR(RunUntil([&] { return !events.empty(); }), 0.2F, 0.04F);
  // Two of the five items fit, and their count is announced before the plain event.
  EXPECT_THAT(events, ElementsAre(2, -1));
  EXPECT_FALSE(animator.GetBool("open_cap"));

  RunSeconds(0.6F);
  EXPECT_EQ(FoodInPlay(), 2);
  ExpectStoredOnPivots(2);

  Restart();
  Open({});
  ExpectStoredOnPivots(2);
}

TEST_F(FoodChainTest, ASavedCountIsClampedAndAnUpgradeKeepsTheFoodEvenInMidHandover) {
  Open({.storedFood = 99});
  ExpectStoredOnPivots(2);

  // Two items fill the distributor, so it needs this upgrade before it can take a third. The next
  // upgrade comes 0.6 s after the handover began, and the total must still be 2 + 1 = 3.
  stats->Upgrade(StatType::DistibutorCapacity);
  Carry(1);
  distributor->Interact(*player);
  RunSeconds(0.6F);
  stats->Upgrade(StatType::DistibutorCapacity);
  RunSeconds(0.6F);
  ExpectStoredOnPivots(3);
}

TEST_F(FoodChainTest, LeavingInMidHandoverSavesWhatWasStored) {
  Open({});
  Carry(2);
  distributor->Interact(*player);
  // Items are stored one after another: at 0.35 s one of the two is in, and that is the count to
  // be saved.
  RunSeconds(0.35F);
  Restart();
  Open({});
  EXPECT_EQ(distributor->foodCount(), 1);
}

TEST_F(FoodChainTest, AnEmployeeWaitsAtAnEmptyDistributorAndIsServedOnce) {
  Open({});
  Employee& employee = Hire({-5, 0, 0});
  employee.SetInteractable(distributor, distributor->gameObject().position());
  RunUntil([&] { return employee.config.waitFoodCanvasGroup->alpha() == 1; });
  // Walking off and coming back while he waits must not enter him twice.
  for (const float x : {-5.0F, -3.0F}) {
    employee.SetTargetPoint({x, 0, 0}, false);
    RunSeconds(1);
  }

  Carry(2);
  distributor->Interact(*player);
  EXPECT_LT(RunUntil([&] { return employee.hasFood(); }), 0.3F);
  RunSeconds(1);
  EXPECT_EQ(employee.config.waitFoodCanvasGroup->alpha(), 0);
  // Two were handed in and one served; a second serving would leave 0.
  EXPECT_EQ(record->GetFoodCount(), 1);
}

}  // namespace
}  // namespace clamber::meta
