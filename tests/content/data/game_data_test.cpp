/*
 * Checks that balances and settings come back after a restart without mixing, and that a faulty
 * skin catalogue is refused with a message naming the entry at fault.
 */
#include "content/data/game_data.h"

#include "common/shop/shop_manager.h"
#include "content/data/skin_catalogue.h"
#include "engine/settings/senser_info.h"
#include "platform/assets/data_node.h"
#include "support/app_test.h"

namespace clamber {
namespace {

using GameDataTest = AppTest;

TEST_F(GameDataTest, EachBalanceAndSettingSurvivesARestartOnItsOwn) {
  GameData::Load();
  // Money may start above zero, so its check is relative to this total, while hands and dolls are
  // expected to start from 0. The different amounts 1, 2 and 3 would show up balances that were
  // swapped.
  const int money = GameData::money().totalCoins();
  GameData::hands().AddCoins(1);
  GameData::money().AddCoins(2);
  GameData::dolls().AddCoins(3);
  GameData::vibration().SwitchEnable();

  Restart();
  GameData::Load();
  EXPECT_EQ(GameData::hands().totalCoins(), 1);
  EXPECT_EQ(GameData::money().totalCoins(), money + 2);
  EXPECT_EQ(GameData::shop().dollsData().totalCoins(), 3);
  EXPECT_FALSE(GameData::vibration().isEnable());
  EXPECT_TRUE(GameData::audio().isEnable());
}

TEST_F(GameDataTest, ACatalogueThatWouldMisleadThePlayerIsRefused) {
  // Entries stop short after the field at fault, so id has to be checked before model, and model
  // before the missing name.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"id": 1})", "skins[0].id: expected 0"},
      {R"({"id": 0, "model": "nobody"})", "skins[0].model: expected one of pip"},
      {R"({"id": 0, "model": "pip", "name": "", "type": "Common"})", "needs a startCount"},
      {R"({"id": 0, "model": "pip", "name": "", "type": "Common", "startCount": 1},
          {"id": 1, "model": "king", "name": "", "type": "Epic"})",
       "skins[1]: Epic skins have no random unlock"},
  };
  for (const auto& [skins, problem] : cases) {
    const DataNode file = DataNode::Parse(R"({"skins": [)" + skins + "]}", "skins.json");
    EXPECT_THAT([&file] { LoadSkins(file); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr(problem)));
  }
}

}  // namespace
}  // namespace clamber
