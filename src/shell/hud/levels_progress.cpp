/*
 * Builds the strip once, by copying the cell prefab into the contents object, and sets the bar to
 * match.
 */
#include "shell/hud/levels_progress.h"

#include "common/levels/levels_data.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace clamber {
namespace {

/// With five cells, this brings the bar to the middle of the current one.
constexpr float kFillLead = 0.1F;

}  // namespace

void LevelsProgress::Initialize(const ILevelsData& levelsData) {
  // A second pass would add another set of cells beside the first.
  if (_isInited) return;
  const int current = levelsData.playerLevel();
  // At level 7 with five cells, passed is 6 % 5 = 1, so the cells run from 6 to 10 and the bar
  // fills to 1/5 + 0.1 = 0.3.
  const int passed = (current - 1) % config.levelsLenght;

  for (int i = 0; i < config.levelsLenght; ++i) {
    const std::int64_t level = std::int64_t{current} - passed + i;
    const auto& cell =
        Instantiate(config.levelsImagesPrefab, *config.contents).Get<LevelInfoUI>().config;
    cell.levelText->SetText(level);
    cell.currentText->SetText(level);
    if (level < current && cell.previousObject) cell.previousObject->SetActive(true);
    if (level == current && cell.currentObject) cell.currentObject->SetActive(true);
  }
  config.progressImage->SetFillAmount(
      static_cast<float>(passed) / static_cast<float>(config.levelsLenght) + kFillLead);
  _isInited = true;
}

}  // namespace clamber
