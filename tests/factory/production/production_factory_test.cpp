/*
 * Takes a production machine through jobs, upgrades, restarts and its heap of coins, comparing
 * what is on screen with what the record holds. A job is saved by its end time, so it goes on
 * against the wall clock while the game is closed, and the tests move that clock by hand. When a
 * job ends, its saved progress gives way to a saved coin, which stays owed until it is collected.
 * Several tests therefore reopen the scene and look at the record again.
 */
#include "factory/bare_factory.h"
#include "factory/money/dropped_money.h"
#include "gameplay/character/ball_mover.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "support/write_watcher.h"

namespace clamber::meta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ProductionFactoryTest : public BareFactory {
 protected:
  // Returns as soon as the machine is working, which can be before the employee has taken up his
  // pose, so tests of the pose run further.
  Employee& StartJob() {
    Employee& employee = Hire({3, 0, -2});
    employee.SetInteractable(machine(), machine().gameObject().position());
    RunUntil([this] { return machine().isWorking(); });
    return employee;
  }

  // The clock moves between closing and opening, so the whole span counts as time away. The frame
  // at the end lets the machine refresh its label.
  void ReopenAfter(double seconds) {
    Restart();
    wallClock += seconds;
    Open({.machines = 1});
    RunFrames();
  }

  // Needs a running job: without one there is no saved progress and the pointer is null.
  [[nodiscard]] std::int64_t savedEnd() const {
    return record->GetProductionProgress(0, 0)->endTime;
  }
  [[nodiscard]] std::vector<int> savedCoins() const {
    return record->GetData<FactoryZone>(0, 0)->droppedMoney;
  }
  [[nodiscard]] std::string label() const { return machine().config.progressText->text(); }
};

TEST_F(ProductionFactoryTest, UpgradesRoundHalvesToTheEvenNeighbour) {
  Open({.machines = 1, .jobSeconds = 50});
  // Each upgrade takes 5% of the base time, here 2.5 s: 47.5 becomes 48, 45 stays, and 42.5
  // becomes 42.
  for (const int seconds : {50, 50 - 2, 50 - 5, 50 - 8}) {
    EXPECT_EQ(machine().workingTime(), seconds);
    stats->Upgrade(StatType::IncomeSpeed);
  }
  stats->Upgrade(StatType::Income);
  EXPECT_EQ(machine().moneyAmount(), 125);
}

TEST_F(ProductionFactoryTest, AnEmployeeWorksAJobThatPaysAndThenGoesHome) {
  Open({.machines = 1, .jobSeconds = 4});
  const Ref<Employee> employee = StartJob();
  const Animator& animator = employee->gameObject().Get<Animator>();
  RunUntil([&] { return animator.GetBool("working"); });
  EXPECT_EQ(animator.GetInteger("working_id"), 3);
  EXPECT_LT(Distance(employee->gameObject().position(), {3, 0.5F, -1}), 0.001F);

  Employee& latecomer = Hire({3, 0, 2});
  // Neither a second employee who comes and goes nor the player may disturb the running job.
  machine().Interact(latecomer);
  machine().StopInteract(latecomer);
  machine().Interact(*player);
  RunUntil([this] { return !machine().isWorking(); });
  // The job has already ended, so this call must not pay again; one coin of 100 is expected below.
  machine().CompleteWork();

  EXPECT_EQ(label(), "4/4");
  EXPECT_THAT(savedCoins(), ElementsAre(100));
  EXPECT_EQ(record->GetProductionProgress(0, 0), nullptr);
  EXPECT_FALSE(latecomer.finishedWork());
  RunUntil([&] { return !employee; });
}

TEST_F(ProductionFactoryTest, AJobRunsOnWhileTheGameIsClosedAndPaysOnce) {
  Open({.machines = 1});
  StartJob();
  const std::int64_t end = savedEnd();

  // After 100 of 180 s the job still runs, with its saved end unchanged. The next 100 s carry it
  // past the end while the game is closed, so the reopened scene has the coin and an employee who
  // has finished.
  ReopenAfter(100);
  EXPECT_EQ(savedEnd(), end);
  EXPECT_THAT(label(), testing::MatchesRegex("10[01]/180"));
  EXPECT_THAT(savedCoins(), IsEmpty());

  ReopenAfter(100);
  EXPECT_THAT(savedCoins(), ElementsAre(100));
  EXPECT_TRUE(FindFirst<Employee>()->finishedWork());

  stats->Upgrade(StatType::Income);
  ReopenAfter(1000);
  // The coin keeps the 100 it was earned at, although the income has been raised since.
  EXPECT_THAT(savedCoins(), ElementsAre(100));
  EXPECT_EQ(FindFirst<Employee>(), nullptr);
  ASSERT_EQ(FindAll<DroppedMoney>().size(), 1);

  DroppedMoney& coin = *FindFirst<DroppedMoney>();
  // Collecting is what strikes the coin from the record, so it does not return after the next
  // reopening.
  coin.onCollected.Invoke(coin);
  ReopenAfter(0);
  EXPECT_EQ(FindFirst<DroppedMoney>(), nullptr);
}

TEST_F(ProductionFactoryTest, ASpeedUpgradeShortensTheSavedJobByItsOwnStepOnly) {
  Open({.machines = 1});
  stats->Upgrade(StatType::IncomeSpeed);
  StartJob();
  const std::int64_t end = savedEnd();
  stats->Upgrade(StatType::Income);
  stats->Upgrade(StatType::IncomeSpeed);

  ReopenAfter(20);
  // The job began at 171 s, with one upgrade already in it. The second takes off 9 s more, not 18,
  // and the income upgrade takes off nothing.
  EXPECT_EQ(savedEnd(), end - 9);
  EXPECT_THAT(label(), testing::MatchesRegex("2[01]/162"));
}

TEST_F(ProductionFactoryTest, AnUpgradeOfManyJobsAndTheEndOfAJobEachWriteTheRecordOnce) {
  Open({.machines = 2, .storedFood = 2, .hiring = true});
  RunUntil([this] { return machine(0).isWorking() && machine(1).isWorking(); });
  const WriteWatcher writes(dataFolder.path() + "/data");

  stats->Upgrade(StatType::IncomeSpeed);
  // Two jobs are shortened by the upgrade, but the buildings are written once for both.
  EXPECT_THAT(writes.Take(), ElementsAre(HasSubstr("Buildings"), HasSubstr("MetaData")));
  machine().CompleteWork();
  EXPECT_THAT(writes.Take(), ElementsAre(HasSubstr("Buildings"))) << "Timer and coin swap at once";
}

TEST_F(ProductionFactoryTest, AHeapKeepsEveryCoinButDrawsOnlyItsTopAndWhatAHandHolds) {
  Open({.machines = 1});
  const int shown = machine().config.mostCoinsDrawn;
  // Two coins more than can be drawn are saved. The end of the list is the top of the heap, so
  // indices 0 and 1 are the hidden ones.
  plots.front()->SaveDroppedMoney(std::vector(shown + 2, 100));
  ReopenAfter(0);
  const auto coins = FindAll<DroppedMoney>();
  ASSERT_EQ(coins.size(), shown + 2);
  const auto drawn = [&](int index) { return coins.at(index)->config.model->enabled(); };
  EXPECT_FALSE(drawn(0) || drawn(1));
  EXPECT_TRUE(drawn(2));

  // A coin under the player counts as held and is drawn whatever its place in the heap.
  coins[0]->gameObject().SetParent(&player->gameObject());
  EXPECT_TRUE(drawn(0));
  // With the top coin gone, coin 1 moves up among those drawn. The held coin is still in the
  // record, hence one more than the number shown.
  coins.back()->onCollected.Invoke(*coins.back());
  EXPECT_TRUE(drawn(0) && drawn(1));
  EXPECT_EQ(savedCoins().size(), shown + 1);
}

TEST_F(ProductionFactoryTest, TheProgressStaysInRangeWhenTheClockGoesBack) {
  Open({.machines = 1});
  StartJob();
  wallClock -= 1e8;
  RunFrames();
  EXPECT_EQ(label(), "0/180");
  EXPECT_EQ(machine().config.progressSlider->value(), 0);
}

TEST_F(ProductionFactoryTest, AJobEndedAsItsEmployeeStepsUpLeavesNobodyMimingWork) {
  Open({.machines = 1});
  const Ref<Employee> employee = StartJob();
  // Having a parent marks the moment he steps up to the machine, before the working pose has
  // settled.
  RunUntil([&] { return employee->gameObject().parent() != nullptr; });
  plots.front()->CompleteWork();
  RunSeconds(0.5F);
  EXPECT_FALSE(employee->gameObject().Get<Animator>().GetBool("working"));
  RunUntil([&] { return !employee; });
}

TEST_F(ProductionFactoryTest, ACoinKnockedFromTheHandByFoodIsStillOwed) {
  Open({.machines = 1});
  StartJob();
  machine().CompleteWork();
  GameObject& coin = FindFirst<DroppedMoney>()->gameObject();
  hand->Carry(coin.Add<Item>({.type = ItemType::MetaCoin}));

  distributor->Interact(*player);
  EXPECT_TRUE(hand->haveItem) << "An empty-handed visit must not free the hand that has the coin";
  Carry(1);
  RunFrames();
  EXPECT_EQ(FindFirst<DroppedMoney>(), nullptr);
  EXPECT_FALSE(hand->currentItem);

  // The raise makes the next coin worth 125, so the amounts tell the two apart: the 100 left in
  // the record must be the coin that was knocked away.
  stats->Upgrade(StatType::Income);
  StartJob();
  machine().CompleteWork();
  DroppedMoney& second = *FindFirst<DroppedMoney>();
  second.onCollected.Invoke(second);
  ReopenAfter(0);
  EXPECT_THAT(savedCoins(), ElementsAre(100));
  EXPECT_EQ(FindAll<DroppedMoney>().size(), 1);
}

}  // namespace
}  // namespace clamber::meta
