/*
 * Holds the shipped economy file to its balance rules, then damages copies of the economy and
 * tutorial texts one spot at a time and expects the reader to refuse each with the place of the
 * mistake.
 */
#include "content/factory/data/economy.h"
#include "content/factory/data/tutorial_script.h"
#include "platform/assets/data_node.h"
#include "platform/core/environment.h"
#include "support/app_test.h"

namespace clamber {
namespace {

using FactoryDataTest = AppTest;

TEST_F(FactoryDataTest, TwentyDollsBuyEveryZoneAndNothingUndercutsTheFirstMachine) {
  const Economy economy = Economy::Read(DataNode::Load("factory/economy.json"));
  const int firstPrice = economy.zones[0].machines[0].price;
  int dolls = 0;
  int affordable = 0;
  for (const auto& zone : economy.zones) {
    dolls += zone.dolls;
    // The first machine counts itself, so a total of exactly 1 means that all others cost more.
    for (const auto& machine : zone.machines) affordable += machine.price <= firstPrice ? 1 : 0;
  }
  EXPECT_LE(dolls, 20);

  // Otherwise the starting money could be spent on something that earns none.
  meta::MetaRecord stats = economy.stats;
  for (const auto type : meta::kStatTypes) EXPECT_GT(stats.Find(type)->upgradeCost, firstPrice);
  EXPECT_EQ(affordable, 1);
}

TEST_F(FactoryDataTest, AMistakeInAFileIsRefusedWithItsPlace) {
  struct Case {
    std::string file, right, wrong, message;
  };
  // Each row puts wrong in place of the first match of right, so the first price in the file must
  // be the one at zones[0].machines[0].
  const Case cases[] = {
      {"economy", R"("price": 50)", R"("price": 0)", "zones[0].machines[0].price"},
      {"economy", R"("Quenta")", R"("Ploffin")", "listed twice"},
      {"economy", R"("valueStep": 5)", R"("valueStep": 10)", "stats.IncomeSpeed"},
      {"economy", "Carry {0}", "Carry {7}", "stats.PlayerCapacity"},
      {"tutorial", R"("generator")", R"("kitchen")", "no such place"},
      {"tutorial", R"(["plot-0-0"])", R"(["zone-0"])", "stages[5].actions[0].places[0]"},
  };
  for (const Case& c : cases) {
    std::string text = ReadAssetFile(Folders::assets() + "/factory/" + c.file + ".json");
    // If right no longer occurs in the file, find returns npos and replace throws
    // std::out_of_range, so a stale row fails instead of passing unnoticed.
    text.replace(text.find(c.right), c.right.size(), c.wrong);
    const DataNode node = DataNode::Parse(text, c.file);
    const auto read = [&] {
      c.file == "economy" ? void(Economy::Read(node)) : void(TutorialScript::Read(node));
    };
    EXPECT_THAT(read, testing::ThrowsMessage<AssetError>(testing::HasSubstr(c.message)));
  }
}

}  // namespace
}  // namespace clamber
