/*
 * Plays whole levels through the real managers: the scene is loaded, actions start and end the
 * level, and the results are read from the game state, the listener, the analytics events and the
 * saved record. Reload loads the scene again within one run, while Restart stands for quitting the
 * game, after which Open has to build everything anew. The difference between the two is what the
 * coin memory tests rest on. Levels are small templates with known names, so the name tells which
 * one was loaded.
 */
#include "apps/analytics/events_logger.h"
#include "apps/analytics/game_analytics_events.h"
#include "common/game_scenes.h"
#include "common/levels/levels_data.h"
#include "common/player_data.h"
#include "engine/actions/level_actions.h"
#include "engine/input/controller_inputs.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/mono_injector.h"
#include "gameplay/items/item.h"
#include "gameplay/levels/levels_container.h"
#include "gameplay/levels/levels_manager.h"
#include "support/app_test.h"
#include "support/fake_ads.h"
#include "support/test_shop.h"

namespace clamber {
namespace {

using testing::ElementsAre;

/// A level with a key and three coins.
Template LevelNamed(const std::string& name) {
  return [name](GameObject& root) {
    root.SetName(name);
    root.Add<Level>();
    root.AddChild("key").Add<Item>({.type = ItemType::Key});
    for (int i = 0; i < 3; ++i) root.AddChild("coin").Add<Item>();
  };
}

// One object hears all three interfaces and writes them into one string, so the order and any
// repeat can be seen.
struct Listener final : Object, ILevelStarted, ILevelFailed, ILevelCompleted {
  void LevelStarted() override { heard += "started "; }
  void LevelFailed() override { heard += "failed "; }
  void LevelCompleted() override { heard += "completed "; }
  std::string heard;
};

class LevelFlowTest : public AppTest {
 protected:
  void Open(LevelsData::Config config = {}, const Template& placed = {}) {
    AddShop({{.startCount = 1}});
    auto& record = Assets::Add<LevelsData>("record", config);
    // The third entry is an empty template, which the last test loads on purpose.
    auto& container = Assets::Add<LevelsContainer>(
        "levels", {{{LevelNamed("first"), LevelNamed("second"), Template()}}});
    // The template is captured by value because the scene is loaded again after Open has returned.
    // The placed level is created before the managers, so it is there when they look for one.
    Scenes::Register("Main", [&record, &container, placed] {
      if (placed) Instantiate(placed);
      GameObject& managers = CreateObject("managers");
      auto& levels = managers.Add<LevelsManager>();
      managers.Add<MonoInjector>({{record, container, levels, managers.Add<GameManager>()}});
    });
    GameStatue<ILevelStarted>::Subscribe(listener);
    GameStatue<ILevelFailed>::Subscribe(listener);
    GameStatue<ILevelCompleted>::Subscribe(listener);
    GameScenes::LoadMainScene();
    // The managers need frames after loading before a level can be asked for.
    RunFrames(2);
  }

  void Reload() {
    GameScenes::ReloadScene();
    RunFrames(2);
  }

  /// These go through the container.
  static void Start() { ActionStarted().Invoke(); }
  static void Fail() { ActionFailed().Invoke(); }
  static void Complete() { ActionCompleted().Invoke(); }

  static Level& level() { return *DIContainer::GetAsSingle<ILevelsManager>()->level(); }
  static int dolls() { return PlayerData::shopManager->dollsData().totalCoins(); }

  static std::vector<bool> CoinsShown() {
    std::vector<bool> shown;
    for (const Ref<Item>& coin : level().levelCoins())
      shown.push_back(coin->gameObject().activeSelf());
    return shown;
  }

  Listener listener;
};

TEST_F(LevelFlowTest, AWinIsReportedOnceEarnsADollAndLeadsToTheNextLevel) {
  const FakeAds& ads = FakeAds::Bind();
  apps::EventsLogger::AddEvent(std::make_shared<apps::GameAnalyticsEvents>());
  Open();
  EXPECT_TRUE(ads.bannerDisplayed);
  EXPECT_FALSE(GameManager::isPlaying());
  // This second passes before the start and must not count towards the time of the level.
  RunSeconds(1);

  Start();
  EXPECT_TRUE(GameManager::isPlaying() && ControllerInputs::enableInputs);
  RunSeconds(2.9F);
  Complete();
  // The level is over after the first call, so a second win or a loss must change nothing.
  Complete();
  Fail();

  EXPECT_TRUE(GameManager::isCompleted());
  EXPECT_FALSE(GameManager::isPlaying() || GameManager::isFailed() ||
               ControllerInputs::enableInputs);
  EXPECT_EQ(listener.heard, "started completed ");
  EXPECT_THAT(services.EventsNamed("level_start"),
              ElementsAre(EventParams{{"level_number", 1}, {"level_name", 0}}));
  // The level ran for 2.9 s and is reported as 2, so the fraction is cut off rather than rounded.
  EXPECT_THAT(services.EventsNamed("level_finish"),
              ElementsAre(EventParams{
                  {"level_number", 1}, {"level_name", 0}, {"result", "win"}, {"time", 2}}));
  EXPECT_THAT(testing::PrintToString(services.events),
              testing::ContainsRegex("Start.*Level_1.*Complete.*Level_1"));

  // The win has to come back from the saved data: one doll, and the second level as the next.
  Restart();
  Open();
  EXPECT_EQ(dolls(), 1);
  EXPECT_EQ(level().gameObject().name(), "second");
}

TEST_F(LevelFlowTest, ALossIsFinalUntilTheReloadAndChangesNoRecord) {
  Open();
  Start();
  Fail();
  // A win after the loss is refused, so neither a doll nor the next level may be gained from it.
  Complete();
  EXPECT_TRUE(GameManager::isFailed());
  EXPECT_FALSE(ControllerInputs::enableInputs);
  EXPECT_EQ(listener.heard, "started failed ");
  EXPECT_THAT(services.EventsNamed("level_finish"),
              ElementsAre(testing::Contains(EventParam{"result", "lose"})));

  Reload();
  EXPECT_FALSE(GameManager::isStarted() || GameManager::isFinished());
  EXPECT_EQ(dolls(), 0);
  EXPECT_EQ(level().gameObject().name(), "first");
}

TEST_F(LevelFlowTest, ALevelCannotEndBeforeItStarts) {
  Open();
  const auto refuses = testing::ThrowsMessage<NullReferenceError>(
      "m_LevelData has null value, maybe the game didn't started");
  EXPECT_THAT([] { Fail(); }, refuses);
  EXPECT_THAT([] { Complete(); }, refuses);
  // The refused calls must leave the state as it was, not half finished.
  EXPECT_FALSE(GameManager::isFinished());
}

TEST_F(LevelFlowTest, CollectedCoinsStayGoneUntilTheNextPlayerLevel) {
  Open();
  for (const int coin : {0, 2}) level().RememberCollected(*level().levelCoins()[coin]);
  Restart();
  Open();
  // Coins are remembered by their place in the level: 0 and 2 are hidden and 1 is still there.
  EXPECT_THAT(CoinsShown(), ElementsAre(false, true, false));

  Start();
  Complete();
  // Loading twice shows that the memory was cleared by the win and does not come back with a later
  // load.
  for (int load = 0; load < 2; ++load) {
    Reload();
    EXPECT_THAT(CoinsShown(), ElementsAre(true, true, true));
  }
}

// A map on trial keeps its coin memory for the run, and apart from the game's: coins taken in the
// game's level are there on trial, and the other way round.
TEST_F(LevelFlowTest, TestingModeRemembersCoinsOnlyUntilTheGameQuits) {
  const LevelsData::Config testing{.isTestingMode = true};
  Open();
  level().RememberCollected(*level().levelCoins()[0]);
  Restart();
  Open(testing, LevelNamed("placed"));
  EXPECT_THAT(CoinsShown(), ElementsAre(true, true, true));

  level().RememberCollected(*level().levelCoins()[1]);
  // Same run, so the coin taken on trial stays gone; the restart below brings it back.
  Reload();
  EXPECT_THAT(CoinsShown(), ElementsAre(true, false, true));
  Restart();
  Open(testing, LevelNamed("placed"));
  EXPECT_THAT(CoinsShown(), ElementsAre(true, true, true));

  Restart();
  Open();
  // Back in the game's own level, the coin taken before the trial is still missing, and the one
  // taken on trial is not.
  EXPECT_THAT(CoinsShown(), ElementsAre(false, true, true));
}

TEST_F(LevelFlowTest, TestingModePrefersALevelPlacedInTheScene) {
  // The index points at the second level, yet the placed one wins, and no other may be created
  // beside it.
  Open({.isTestingMode = true, .indexTestLevel = 1}, LevelNamed("placed"));
  EXPECT_EQ(level().gameObject().name(), "placed");
  EXPECT_EQ(FindAll<Level>().size(), 1U);
}

TEST_F(LevelFlowTest, AMissingTemplateIsReportedAndLoadsNothing) {
  for (const auto& [index, error] :
       {std::pair{2, "Level has a null value!..."}, {3, "no level at index 3"}}) {
    // Both cases open a new game: index 2 finds the empty template, index 3 lies past the end of
    // the list, and they are told apart by their messages.
    Restart();
    Open({.isTestingMode = true, .indexTestLevel = index});
    ExpectError(error);
    EXPECT_FALSE(DIContainer::GetAsSingle<ILevelsManager>()->isLevelLoaded());
  }
}

}  // namespace
}  // namespace clamber
