#include "common/levels/levels_data.h"

#include <algorithm>

#include "common/levels/levels_group.h"
#include "engine/injection/di_container.h"
#include "engine/utilities/intelligent_random.h"
#include "engine/utilities/saturating_add.h"

namespace clamber {

int LevelsData::GetIDLevel() const {
  return config.isTestingMode ? config.indexTestLevel : SavedLevel();
}

void LevelsData::LevelCompleted() {
  const int total = DIContainer::GetAsSingle<ILevelsGroup>()->totalLevels();
  const int last = SavedLevel();
  _data.lastIdLevel = last;
  _data.randomLevels = _data.randomLevels || last >= total - 1;
  _data.idLevel = _data.randomLevels ? RandomLevel(last, total) : last + 1;
  _data.playerLevel = SaturatingAdd(_data.playerLevel, 1);
  SaveData();
}

void LevelsData::LoadPreviousLevel() {
  if (_data.lastIdLevel < 0) return;
  _data.idLevel = std::exchange(_data.lastIdLevel, -1);
  _data.playerLevel = std::max(_data.playerLevel - 1, 1);
  SaveData();
}

void LevelsData::Inject() { DIContainer::RegisterAsSingle<ILevelsData>(this); }

// A record from a version with other levels may point outside the group. The level that goes with
// the player level stands in, or the last one if the player is beyond them all.
int LevelsData::SavedLevel() const {
  const Ref<ILevelsGroup> group = DIContainer::GetAsSingle<ILevelsGroup>();
  if (!group || (_data.idLevel >= 0 && _data.idLevel < group->totalLevels())) return _data.idLevel;
  if (!std::exchange(_isRangeReported, true)) ReportOutOfRange();
  return std::max(std::min(_data.playerLevel, group->totalLevels()) - 1, 0);
}

// Never the level just played, unless it is the only one.
int LevelsData::RandomLevel(int last, int total) const {
  if (total < 2) return 0;
  const int first = std::clamp(config.startRandomLevel, 0, total - 2);
  if (first >= last) return IntelligentRandom::GetRandomWithField({{first + 1, total}});
  if (last >= total - 1) return IntelligentRandom::GetRandomWithField({{first, total - 1}});
  return IntelligentRandom::GetRandomWithField({{first, last}, {last + 1, total}});
}

}  // namespace clamber
