/*
 * Takes a level from its start to a single win or loss, reporting to analytics and notifying the
 * status listeners on the way. MakeStarted must come first: it fetches the level data that both
 * endings read, and they throw without it. The flags are static and so shared by the whole class,
 * and the first ending to set one shuts out the other.
 */
#include "gameplay/flow/game_manager.h"

#include "apps/ads/ads_facade.h"
#include "apps/analytics/progress_events.h"
#include "common/levels/levels_data.h"
#include "common/player_data.h"
#include "common/shop/shop_manager.h"
#include "engine/injection/di_container.h"
#include "engine/input/controller_inputs.h"
#include "platform/core/time.h"
#include "platform/services/app_metrics.h"

namespace clamber {

void GameManager::Inject() {
  // One object answers for all three interfaces, so whichever a caller asks for, it reaches the
  // same manager.
  DIContainer::RegisterAsSingle<IMakeStarted>(this);
  DIContainer::RegisterAsSingle<IMakeFailed>(this);
  DIContainer::RegisterAsSingle<IMakeCompleted>(this);
}

void GameManager::OnInitialize() {
  _isStarted = _isCompleted = _isFailed = false;
  apps::ADSManager::DisplayBanner();
}

void GameManager::MakeStarted() {
  // ReportFinish subtracts this to get the length of the level.
  PlayerData::levelStartTime = Time::now();
  _levelData = DIContainer::GetAsSingle<ILevelsData>();
  const int playerLevel = _levelData->playerLevel();
  _isStarted = true;
  apps::ProgressEvents::OnLevelStarted(playerLevel);
  SendAppMetric("level_start",
                {{"level_number", playerLevel}, {"level_name", _levelData->idLevel()}});
  SwitchToStatue(_startStatue);
}

void GameManager::MakeFailed() {
  RequireStarted();
  if (isFinished()) return;
  // Set before anything is notified, so a listener that asks for another ending is turned away by
  // isFinished().
  _isFailed = true;
  ControllerInputs::enableInputs = false;
  apps::ProgressEvents::OnLevelFieled(_levelData->playerLevel());
  ReportFinish("lose");
  _levelData->LevelFailed();
  SwitchToStatue(_failedStatue);
}

void GameManager::MakeCompleted() {
  RequireStarted();
  // Keeps a second win, or a win after a loss, from adding another coin or advancing the record
  // again.
  if (isFinished()) return;
  PlayerData::shopManager->dollsData().AddCoins(1);
  _isCompleted = true;
  ControllerInputs::enableInputs = false;
  // Reported before the record moves on, so that the events name the level that was won.
  apps::ProgressEvents::OnLevelCompleted(_levelData->playerLevel());
  ReportFinish("win");
  _levelData->LevelCompleted();
  SwitchToStatue(_completedStatue);
}

void GameManager::RequireStarted() const {
  if (!_levelData) {
    throw NullReferenceError("m_LevelData has null value, maybe the game didn't started");
  }
}

void GameManager::ReportFinish(std::string_view result) const {
  // The cast drops the fraction: 12.9 seconds are reported as 12.
  const auto seconds = static_cast<int>(Time::now() - PlayerData::levelStartTime);
  SendAppMetric("level_finish", {{"level_number", _levelData->playerLevel()},
                                 {"level_name", _levelData->idLevel()},
                                 {"result", std::string(result)},
                                 {"time", seconds}});
}

}  // namespace clamber
