#include "factory/tutorial/tutorial_data.h"

#include <algorithm>

namespace clamber::meta {

int TutorialData::GetCurrentStageIndex() const {
  const auto found = std::ranges::find(_data.stages, false, &TutorialStage::completed);
  return found != _data.stages.end() ? static_cast<int>(found - _data.stages.begin()) : kNoStage;
}

std::optional<bool> TutorialData::IsStageCompleted(int index) const {
  if (index < 0 || index >= std::ssize(_data.stages)) return std::nullopt;
  return _data.stages[index].completed;
}

void TutorialData::CompleteStage(int stageIndex) {
  _data.stages.at(stageIndex).completed = true;
  SaveData();
}

// The record may come from a version with fewer stages, or with more than anything can complete.
void TutorialData::OnLoad() {
  LoadData(config.idData, config.initData);
  _data.stages.resize(config.initData.stages.size());
}

}  // namespace clamber::meta
