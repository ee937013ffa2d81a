// The factory's data assets: its two tuning files, and the records and templates made from them.
#pragma once

#include "content/factory/data/economy.h"
#include "content/factory/data/tutorial_script.h"

namespace clamber {

namespace meta {
class BuildingsData;
class MetaEventData;
class ProductionFactoryContainer;
class TutorialData;
}  // namespace meta

struct FactoryData {
  /// Once a run. Raises AssetError.
  static void Load();
  static const FactoryData& Get();

  Economy economy;
  TutorialScript tutorialScript;

  Ref<meta::MetaData> stats;
  Ref<meta::StatsInfoContainer> statsInfo;
  Ref<meta::BuildingsData> buildings;
  Ref<meta::ProductionFactoryContainer> machines;
  Ref<meta::MetaEventData> events;
  Ref<meta::TutorialData> tutorial;
};

}  // namespace clamber
