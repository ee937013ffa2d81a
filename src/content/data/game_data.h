// The data assets that both modes share, read from the JSON files of the assets folder and joined
// with the player's saves. They last the whole run.
#pragma once

#include <string>

#include "platform/scene/scene.h"

namespace clamber {

class CurrencyCoinsData;
class LevelsContainer;
class LevelsData;
class SenserInfo;
class ShopManager;

class GameData {
 public:
  /// Once a run, before the first scene. `testLevelFile`, unless empty, is a map to play in place
  /// of the level list. Raises AssetError for a file that cannot be used.
  static void Load(const std::string& testLevelFile = {});

  static CurrencyCoinsData& hands();
  static CurrencyCoinsData& money();
  static CurrencyCoinsData& dolls();

  static SenserInfo& audio();
  static SenserInfo& vibration();
  static SenserInfo& fixedJoystick();

  static LevelsData& levels();
  static LevelsContainer& levelsContainer();
  /// Empty unless Load was given a map.
  static const Template& testLevel();

  static ShopManager& shop();
};

}  // namespace clamber
