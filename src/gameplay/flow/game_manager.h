// The road of one level: idle, started, then completed or failed for good. The flags outlast the
// scene; the next game manager clears them.
#pragma once

#include <string_view>

#include "engine/injection/dependency.h"
#include "engine/status/core_manager.h"
#include "gameplay/flow/level_statues.h"

namespace clamber {

class ILevelsData;

class GameManager final : public CoreManager<GameManager>,
                          public IMakeStarted,
                          public IMakeFailed,
                          public IMakeCompleted,
                          public IDependency {
 public:
  static bool isStarted() { return _isStarted; }
  static bool isCompleted() { return _isCompleted; }
  static bool isFailed() { return _isFailed; }
  static bool isFinished() { return _isFailed || _isCompleted; }
  static bool isPlaying() { return _isStarted && !isFinished(); }

  void MakeStarted() override;
  /// Does nothing once the level is finished.
  void MakeFailed() override;
  /// Earns a doll and advances the level record. Does nothing once the level is finished.
  void MakeCompleted() override;

  void Inject() override;

 private:
  void OnInitialize() override;

  void RequireStarted() const;
  void ReportFinish(std::string_view result) const;

  static inline bool _isStarted = false;
  static inline bool _isCompleted = false;
  static inline bool _isFailed = false;
  static inline const ResetEachRun kReset{_isStarted, _isCompleted, _isFailed};

  LevelStatueStarted _startStatue;
  LevelStatueFailed _failedStatue;
  LevelStatueCompleted _completedStatue;
  Ref<ILevelsData> _levelData;  ///< Missing until the level is started.
};

}  // namespace clamber
