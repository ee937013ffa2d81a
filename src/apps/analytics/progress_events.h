// The level flow as progression events.
#pragma once

#include <string>

#include "apps/analytics/events_logger.h"

namespace clamber::apps {

// Turns level starts, failures and completions into progression reports: OnLevelCompleted(7) is
// sent as Complete with "Level_7".
class ProgressEvents {
 public:
  static void OnLevelStarted(int playerLevel) { Report(ProgressionStatus::Start, playerLevel); }
  static void OnLevelFieled(int playerLevel) { Report(ProgressionStatus::Fail, playerLevel); }
  static void OnLevelCompleted(int playerLevel) {
    Report(ProgressionStatus::Complete, playerLevel);
  }

 private:
  static void Report(ProgressionStatus status, int playerLevel) {
    // The joined string lives only until this call returns, so a sink that keeps the name must
    // copy it.
    EventsLogger::ProgressEvent(status, "Level_" + std::to_string(playerLevel), 1);
  }
};

}  // namespace clamber::apps
