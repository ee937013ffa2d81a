/*
 * Loads the two tuning files and makes the factory's shared assets from them. Load fills the one
 * FactoryData of the run, which Get then returns, so Load has to come first. The files are read
 * before any asset is added, because the stats, the texts, the machine templates and the tutorial
 * stages all derive from them.
 */
#include "content/factory/data/factory_data.h"

#include "content/factory/coin.h"
#include "content/factory/machines/machine.h"
#include "factory/analytics/meta_event_data.h"
#include "factory/buildings/buildings_data.h"
#include "factory/production/production_factory_container.h"
#include "factory/tutorial/tutorial_data.h"
#include "platform/assets/data_node.h"
#include "platform/core/run.h"

namespace clamber {
namespace {

meta::ProductionFactoryContainer::Config MachineTemplates(const Economy& economy) {
  meta::ProductionFactoryContainer::Config templates;
  for (const Economy::Zone& zone : economy.zones) {
    for (const Economy::Machine& machine : zone.machines) {
      // Keyed by type alone, so the zone is lost here. No entry overwrites another, since
      // Economy::Read refuses a type that is listed twice.
      templates.prefabs[machine.type] = MachineTemplate({.type = machine.type,
                                                         .workingBaseTime = machine.seconds,
                                                         .moneyBaseAmount = machine.pay,
                                                         .coin = MoneyCoinTemplate()});
    }
  }
  return templates;
}

}  // namespace

void FactoryData::Load() {
  auto& data = PerRun<FactoryData>();
  data.economy = Economy::Read(DataNode::Load("factory/economy.json"));
  data.tutorialScript = TutorialScript::Read(DataNode::Load("factory/tutorial.json"));
  // Only the number of stages matters here: a script of five stages gives five default records,
  // one for each.
  const std::vector<meta::TutorialStage> stages(data.tutorialScript.stages.size());

  data.stats = Assets::Add<meta::MetaData>("MetaData", {.initData = data.economy.stats});
  data.statsInfo = Assets::Add<meta::StatsInfoContainer>("StatsInfo", {data.economy.statsInfo});
  data.buildings = Assets::Add<meta::BuildingsData>("BuildingsData");
  data.machines =
      Assets::Add<meta::ProductionFactoryContainer>("Machines", MachineTemplates(data.economy));
  data.events = Assets::Add<meta::MetaEventData>("MetaEventData");
  data.tutorial = Assets::Add<meta::TutorialData>("TutorialData", {.initData = {stages}});
}

const FactoryData& FactoryData::Get() { return PerRun<FactoryData>(); }

}  // namespace clamber
