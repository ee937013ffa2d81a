/*
 * Checks how stats are raised, announced, saved and read back, and how their numbers are put into
 * the shop texts. Loading merges the saved file with the initial data, and the tests reload after
 * a restart to see the result. The last test needs no app, since StatInfo works from the values
 * passed to it.
 */
#include "factory/stats/meta_data.h"

#include <fmt/core.h>

#include "factory/stats/stats_info_container.h"
#include "support/app_test.h"

namespace clamber::meta {
namespace {

// After the type come level 1 of 3, value 5 rising by 1, and cost 100 rising by 50.
constexpr Stat kCapacity{StatType::PlayerCapacity, 1, 3, 5, 1, 100, 50};

class MetaDataTest : public AppTest {
 protected:
  static MetaData& Load() {
    return Assets::Add<MetaData>("Stats", {.initData = {.playerFoodCapacity = kCapacity}});
  }
};

TEST_F(MetaDataTest, ARaiseIsAnnouncedAndSavedUntilTheLastLevel) {
  MetaData& stats = Load();
  std::vector<int> announced;
  stats.onUpdate.Listen(stats, [&](const Stat& stat) { announced.push_back(stat.value); });
  stats.Upgrade(StatType::PlayerCapacity);
  stats.Upgrade(StatType::PlayerCapacity);
  EXPECT_THROW(stats.Upgrade(StatType::PlayerCapacity), InvalidOperationError);
  // A type without a stat is ignored: nothing is announced, and reading it gives a default Stat.
  stats.Upgrade(static_cast<StatType>(9));
  EXPECT_THAT(announced, testing::ElementsAre(6, 7));
  EXPECT_EQ(stats.GetData(static_cast<StatType>(9)), Stat());

  Restart();
  // Two raises give level 3, value 5 + 1 + 1 = 7 and cost 100 + 50 + 50 = 200.
  EXPECT_EQ(Load().GetData(StatType::PlayerCapacity),
            (Stat{StatType::PlayerCapacity, 3, 3, 7, 1, 200, 50}));
}

TEST_F(MetaDataTest, ASavedStatThatCannotBePlayedKeepsOnlyItsLevel) {
  // The number is the level that survives: 70 is cut to the maximum of 3 and -1 is lifted to 1.
  const std::pair<const char*, int> cases[] = {
      {R"("Level": 2, "Value": 900)", 2},
      {R"("Level": 2, "Value": -4)", 2},
      {R"("Level": 70)", 3},
      {R"("Level": -1)", 1},
      {R"("Type": 3)", 1},
      {R"("UpgradeCost": 0)", 1},
      {R"("MaxLevel": 2147483647)", 1},
      {R"("IncreaseUpgradeCost": 2147483647)", 1},
  };
  for (const auto& [fields, level] : cases) {
    dataFolder.Write("data/Meta.MetaData+DataMetaData.0.json",
                     fmt::format(R"({{"MetaData.0": {{"PlayerFoodCapacity": {{{}}}}}}})", fields));
    Restart();
    // The other fields are worked out again from the initial stat, one upgrade per level, so level
    // 2 has the value 6 and not the saved 900.
    Stat expected = kCapacity;
    while (expected.level < level) expected.Upgrade();
    EXPECT_EQ(Load().GetData(StatType::PlayerCapacity), expected) << fields;
  }
}

TEST(StatInfoTest, CapacitiesAndPercentagesFillTheirTextsDifferently) {
  const StatInfo info{.currentLevelDescription = "{0} {1}", .nextLevelDescription = "{0}"};
  const Stat capacity{StatType::PlayerCapacity, 1, 5, 5, 1};
  const Stat income{StatType::Income, 1, 5, 10, 5};
  // A capacity shows its value and its maximum, 5 + 4 * 1 = 9, then the step of 1. A percentage
  // shows 10 with its sign, then the next value, 10 + 5 = 15.
  EXPECT_EQ(info.DescribeCurrent(capacity) + "|" + info.DescribeNext(capacity), "5 9|1");
  EXPECT_EQ(info.DescribeCurrent(income) + "|" + info.DescribeNext(income), "10 %|15");
}

}  // namespace
}  // namespace clamber::meta
