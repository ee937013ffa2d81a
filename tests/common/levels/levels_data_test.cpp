/*
 * Checks how LevelsData chooses the next level, steps back and saves its progress. Save writes a
 * record to disk, and Open restarts the game, sets the number of levels and loads whatever is
 * saved, so Save has to come before Open. Saved files outlast a restart, while registrations and
 * assets have to be made again, which Open does.
 */
#include "common/levels/levels_data.h"

#include <limits>
#include <map>

#include <fmt/core.h>

#include "common/levels/levels_group.h"
#include "engine/injection/di_container.h"
#include "support/app_test.h"

namespace clamber {
namespace {

struct Group final : Object, ILevelsGroup {
  [[nodiscard]] int totalLevels() const override { return count; }
  [[nodiscard]] const Template& GetLevelPrefab(int /*idLevel*/) const override { return none; }
  int count = 0;
  Template none;
};

class LevelsDataTest : public AppTest {
 protected:
  /// Starts the game again with that many levels.
  LevelsData& Open(int levels, LevelsData::Config config = {}) {
    Restart();
    // Set before LevelsData is added, so the record is read against the right number of levels.
    _group.count = levels;
    DIContainer::RegisterAsSingle<ILevelsGroup>(_group);
    return Assets::Add<LevelsData>("levels", config);
  }

  void Save(int idLevel, int playerLevel, bool random = false) {
    // Doubled braces are how fmt writes a single one, so the text becomes plain JSON with three
    // values filled in.
    dataFolder.Write("data/Main.Level.LevelsData+DataLevelsData.0.json",
                     fmt::format(R"({{"LevelsData.0": {{"idLevel": {}, "lastIdLevel": -1,
                                      "playerLevel": {}, "randomLevels": {}}}}})",
                                 idLevel, playerLevel, random));
  }

 private:
  Group _group;
};

TEST_F(LevelsDataTest, GoesInOrderAcrossRestartsAndThenAtRandom) {
  for (int level = 0; level < 5; ++level) {
    LevelsData& record = Open(5, {.startRandomLevel = 1});
    EXPECT_EQ(record.idLevel(), level);
    EXPECT_EQ(record.playerLevel(), level + 1);
    record.LevelCompleted();
  }
  // Five wins used up levels 0 to 4. The pool starts at 1 and the last level was 4, so 1, 2 and 3
  // remain.
  LevelsData& record = Open(5, {.startRandomLevel = 1});
  EXPECT_THAT(record.idLevel(), testing::AnyOf(1, 2, 3));
  EXPECT_EQ(record.playerLevel(), 6);
}

TEST_F(LevelsDataTest, TheLevelsBelowAndAboveTheLastAreEquallyLikelyAsGroups) {
  Save(2, 9, true);
  LevelsData& record = Open(5, {.startRandomLevel = 1});
  std::map<int, int> counts;
  for (int i = 0; i < 200; ++i) {
    record.LevelCompleted();
    ++counts[record.idLevel()];
    // Returns to level 2, so every draw starts from the same place.
    record.LoadPreviousLevel();
  }
  EXPECT_THAT(counts, testing::ElementsAre(testing::Key(1), testing::Key(3), testing::Key(4)));
  // Level 1 is alone below 2, while 3 and 4 share the group above. Equal groups give level 1 about
  // 100 of 200 draws; an even choice among three levels would give about 67, outside the allowed
  // 80 to 120.
  EXPECT_NEAR(counts[1], 100, 20);
}

TEST_F(LevelsDataTest, TheRandomChoiceIsValidAndNewWhateverThePool) {
  for (const int levels : {1, 2, 4}) {
    // Includes starts below zero and past the end of the group, which must still leave a valid
    // pool.
    for (const int start : {-3, 0, 3, 9}) {
      Save(0, 9, true);
      LevelsData& record = Open(levels, {.startRandomLevel = start});
      for (int win = 0; win < 6; ++win) {
        const int last = record.idLevel();
        record.LevelCompleted();
        // Reads the file and not idLevel(), because reading a level replaces an index outside the
        // group and would hide a bad saved value.
        const auto saved = SaveFile(ObjectSaver::GetSavingPathFile<LevelsRecord>(record.GetKey()))
                               .Load(record.GetKey(), LevelsRecord{});
        EXPECT_TRUE(saved.idLevel >= 0 && saved.idLevel < levels) << levels << " " << start;
        // With a single level there is nothing else to choose, so a repeat is allowed.
        EXPECT_TRUE(levels == 1 || saved.idLevel != last) << levels << " " << start;
      }
    }
  }
}

TEST_F(LevelsDataTest, ASavedIndexOutsideTheGroupFallsBackAndKeepsThePlayerLevel) {
  // The expected index is the player level minus one, held at the last index: 41 gives 40, cut to
  // 4, and 3 gives 2.
  for (const auto& [saved, playerLevel, expected] : {std::tuple{40, 41, 4}, {-7, 3, 2}}) {
    Save(saved, playerLevel);
    LevelsData& record = Open(5);
    EXPECT_EQ(record.idLevel(), expected);
    EXPECT_EQ(record.playerLevel(), playerLevel);
    record.LevelCompleted();
    EXPECT_NE(record.idLevel(), expected);
  }
}

TEST_F(LevelsDataTest, ThePlayerLevelStaysPositive) {
  Save(3, 0);
  EXPECT_EQ(Open(5).playerLevel(), 1);

  constexpr int kHighest = std::numeric_limits<int>::max();
  Save(3, kHighest);
  LevelsData& record = Open(5);
  // One more would overflow a signed int, so the level has to stay at its maximum.
  record.LevelCompleted();
  EXPECT_EQ(record.playerLevel(), kHighest);
}

TEST_F(LevelsDataTest, StepsBackOnlyOnce) {
  LevelsData& record = Open(5);
  record.LevelCompleted();
  record.LevelCompleted();
  record.LoadPreviousLevel();
  // Two wins lead to index 2 and player level 3, and the first step back gives 1 and 2. This
  // second step must change nothing.
  record.LoadPreviousLevel();
  LevelsData& reopened = Open(5);
  EXPECT_EQ(reopened.idLevel(), 1);
  EXPECT_EQ(reopened.playerLevel(), 2);
}

TEST_F(LevelsDataTest, TestingModeReportsItsIndexWhileTheRecordAdvances) {
  LevelsData& record = Open(5, {.isTestingMode = true, .indexTestLevel = 3});
  record.LevelCompleted();
  EXPECT_EQ(record.idLevel(), 3);
  // Without testing mode the saved index appears: the win moved it from 0 to 1 while 3 was being
  // reported.
  EXPECT_EQ(Open(5).idLevel(), 1);
}

}  // namespace
}  // namespace clamber
