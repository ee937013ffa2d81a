/*
 * Registers itself as the ILevelsManager and, on being enabled, obtains one Level and makes itself
 * known to it. The level group and the level record must be registered by then, as the choice
 * rests on them.
 */
#include "gameplay/levels/levels_manager.h"

#include "common/levels/levels_data.h"
#include "common/levels/levels_group.h"
#include "engine/injection/di_container.h"

namespace clamber {

int LevelsManager::totalLevels() const {
  return DIContainer::GetAsSingle<ILevelsGroup>()->totalLevels();
}

Ref<LevelInfoSO> LevelsManager::levelInfo() const { return _level ? _level->levelInfo() : nullptr; }

void LevelsManager::Inject() { DIContainer::RegisterAsSingle<ILevelsManager>(this); }

void LevelsManager::OnEnable() {
  _level = ObtainLevel();
  _level->Initialize(this);
}

Level& LevelsManager::ObtainLevel() const {
  const ILevelsGroup& group = *DIContainer::GetAsSingle<ILevelsGroup>();
  const ILevelsData& record = *DIContainer::GetAsSingle<ILevelsData>();
  // Only in testing mode does a level already in the scene win, and then the record's index goes
  // unused. With none there, testing takes the template too.
  if (record.isTestingMode()) {
    if (auto* placed = FindFirst<Level>()) return *placed;
  }
  const Template& prefab = group.GetLevelPrefab(record.idLevel());
  if (!prefab) throw NullReferenceError("Level has a null value!...");
  GameObject& root =
      config.levelsContents ? Instantiate(prefab, *config.levelsContents) : Instantiate(prefab);
  return root.Get<Level>();
}

}  // namespace clamber
