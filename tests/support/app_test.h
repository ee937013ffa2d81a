#pragma once

#include <optional>
#include <ostream>
#include <string_view>

#include <gmock/gmock.h>

#include "platform/app/application.h"
#include "platform/services/local/recorded_services.h"
#include "support/temp_folder.h"

namespace clamber {

void PrintTo(const EventParam& param, std::ostream* out);
void PrintTo(const JournalEntry& entry, std::ostream* out);

/// A running application with an empty scene, the local services and its own data folder. A test
/// fails if it logs an error that it has not claimed with ExpectError.
class AppTest : public testing::Test {
 protected:
  static constexpr float kFrameSeconds = 1.0F / 60;

  AppTest();

  /// Quits while the members of a derived fixture, which objects may refer to, are still there.
  void TearDown() override { Quit(); }

  void RunFrames(int count = 1, float secondsEach = kFrameSeconds);
  void RunSeconds(float seconds);

  /// Quits and starts again with the same data folder.
  void Restart();

  /// Claims one logged error that contains `text`.
  void ExpectError(std::string_view text);

  TempFolder dataFolder;
  double wallClock = 1'700'000'000;  ///< Moves with the frames; a test may also set it.
  RecordedServices services;         ///< What the game has asked of them, restarts included.
  std::optional<Application> app;

 private:
  void Start();
  void Quit();

  int _claimedErrors = 0;
};

}  // namespace clamber
