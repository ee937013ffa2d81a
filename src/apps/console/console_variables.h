// The game's switches in the debug console.
#pragma once

#include "platform/console/debug_console.h"
#include "platform/core/run.h"

namespace clamber::apps {

class ConsoleVariables {
 public:
  /// When off, no ad is loaded or available and no banner is made or displayed.
  static inline bool showADS = true;
  /// Opens the ad service's own debugger when the service starts.
  static inline bool showADSDebug = false;

  static void Register() {
    DebugConsole::AddVariable("Show ADS", showADS);
    DebugConsole::AddVariable("Show Mediation Debugger", showADSDebug);
  }

 private:
  static inline const ResetEachRun kReset{showADS, showADSDebug};
};

}  // namespace clamber::apps
