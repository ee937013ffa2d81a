/*
 * Copies the first level group once and registers that copy as the single ILevelsGroup, so a later
 * Inject registers the same object. Level indices start at 0, and one outside the group throws.
 */
#include "gameplay/levels/levels_container.h"

#include "engine/injection/di_container.h"

namespace clamber {

void LevelsContainer::Inject() {
  if (config.levelsGroup.empty()) throw ArgumentOutOfRangeError("There is no level group");
  if (!_played) _played.emplace(config.levelsGroup.front());
  DIContainer::RegisterAsSingle<ILevelsGroup>(*_played);
}

const Template& LevelsContainer::LevelsGroup::GetLevelPrefab(int idLevel) const {
  if (idLevel < 0 || idLevel >= totalLevels()) {
    throw ArgumentOutOfRangeError("There is no level at index " + std::to_string(idLevel));
  }
  return _levels[idLevel];
}

}  // namespace clamber
