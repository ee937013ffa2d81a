/*
 * Reads the player, level and skin files and keeps the resulting assets for the length of a run.
 * Load fills one record held by PerRun, and the accessors read that same record, so Load has to
 * come first in each run. Within Load, the balances come before the shop, which is handed the
 * dolls balance.
 */
#include "content/data/game_data.h"

#include <set>

#include "common/levels/levels_data.h"
#include "common/shop/shop_manager.h"
#include "content/data/skin_catalogue.h"
#include "content/level/level_loader.h"
#include "content/ui/theme.h"
#include "engine/settings/senser_info.h"
#include "gameplay/levels/levels_container.h"
#include "platform/assets/data_node.h"
#include "platform/core/environment.h"
#include "platform/core/run.h"

namespace clamber {
namespace {

struct Loaded {
  Ref<CurrencyCoinsData> hands;
  Ref<CurrencyCoinsData> money;
  Ref<CurrencyCoinsData> dolls;
  Ref<SenserInfo> audio;
  Ref<SenserInfo> vibration;
  Ref<SenserInfo> fixedJoystick;
  Ref<LevelsData> levels;
  Ref<LevelsContainer> levelsContainer;
  Template testLevel;
  Ref<ShopManager> shop;
};

/// Two records of one kind in the same slot would overwrite each other's save file.
int TakeSlot(const DataNode& entry, std::set<int>& taken) {
  const int slot = entry["slot"].AsInt(0);
  // insert reports false when the number is there already. With hands and money both at slot 1,
  // money is the one that fails, because it is read second.
  if (!taken.insert(slot).second) entry["slot"].Fail("is taken already");
  return slot;
}

void LoadBalances(const DataNode& balances, Loaded& data) {
  // Balances and settings each have their own set, so a number may appear once in both, but not
  // twice in either.
  std::set<int> slots;
  const auto load = [&](CurrencyType type, Sprite icon) -> CurrencyCoinsData& {
    // The enum value is the index into the names, so the two must keep the same order; at() throws
    // if a type has no name.
    const DataNode entry = balances[kCurrencyTypeNames.at(static_cast<std::size_t>(type))];
    return CurrencyCoinsData::Add(
        {type, std::move(icon)},
        {.idData = TakeSlot(entry, slots), .initCoins = entry["initCoins"].AsInt(0)});
  };
  data.hands = load(CurrencyType::Hands, theme::CoinSprite());
  data.money = load(CurrencyType::Money, theme::MoneySprite());
  data.dolls = load(CurrencyType::Doll, theme::DollSprite());
}

void LoadSettings(const DataNode& settings, Loaded& data) {
  std::set<int> slots;
  const auto load = [&](const char* name) -> SenserInfo& {
    const DataNode entry = settings[name];
    return Assets::Add<SenserInfo>(
        name, {.idData = TakeSlot(entry, slots), .isEnable = entry["isEnable"].AsBool()});
  };
  data.audio = load("audio");
  data.vibration = load("vibration");
  data.fixedJoystick = load("fixedJoystick");
}

void LoadLevels(const DataNode& list, const std::string& testLevelFile, Loaded& data) {
  std::vector<Template> levels;
  for (const DataNode& file : list["levels"].Items(1)) {
    levels.push_back(LoadLevel(Folders::assets() + "/levels/" + file.AsString()));
  }
  // Without a test file the template stays empty and the testing flag below is false. Both follow
  // from the same string, so they can't disagree.
  if (!testLevelFile.empty()) data.testLevel = LoadLevel(testLevelFile);

  data.levelsContainer = Assets::Add<LevelsContainer>("Levels", {.levelsGroup = {levels}});
  data.levels = Assets::Add<LevelsData>("LevelsData",
                                        {.isTestingMode = !testLevelFile.empty(),
                                         .startRandomLevel = list["startRandomLevel"].AsInt(0)});
}

}  // namespace

void GameData::Load(const std::string& testLevelFile) {
  // Has to be a reference: a copy would be filled and then dropped, and the accessors would find
  // nothing.
  auto& data = PerRun<Loaded>();
  const DataNode player = DataNode::Load("player.json");
  LoadBalances(player["balances"], data);
  LoadSettings(player["settings"], data);
  LoadLevels(DataNode::Load("levels.json"), testLevelFile, data);
  data.shop = Assets::Add<ShopManager>(
      "Shop", {.shopItems = LoadSkins(DataNode::Load("skins.json")), .dollsData = data.dolls});
}

CurrencyCoinsData& GameData::hands() { return *PerRun<Loaded>().hands; }
CurrencyCoinsData& GameData::money() { return *PerRun<Loaded>().money; }
CurrencyCoinsData& GameData::dolls() { return *PerRun<Loaded>().dolls; }
SenserInfo& GameData::audio() { return *PerRun<Loaded>().audio; }
SenserInfo& GameData::vibration() { return *PerRun<Loaded>().vibration; }
SenserInfo& GameData::fixedJoystick() { return *PerRun<Loaded>().fixedJoystick; }
LevelsData& GameData::levels() { return *PerRun<Loaded>().levels; }
LevelsContainer& GameData::levelsContainer() { return *PerRun<Loaded>().levelsContainer; }
// Unlike its neighbours, this returns the stored template itself, which is still empty when the
// run has no test level.
const Template& GameData::testLevel() { return PerRun<Loaded>().testLevel; }
ShopManager& GameData::shop() { return *PerRun<Loaded>().shop; }

}  // namespace clamber
