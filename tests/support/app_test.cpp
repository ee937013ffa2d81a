/*
 * Runs the application for a test, frame by frame, and checks its count of logged errors whenever
 * it quits.
 */
#include "support/app_test.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace clamber {

// GoogleTest finds this overload through the namespace of the type, so it has to stay in that
// namespace.
void PrintTo(const EventParam& param, std::ostream* out) {
  *out << param.name << '=' << testing::PrintToString(param.value);
}

void PrintTo(const JournalEntry& entry, std::ostream* out) { *out << entry.ToString(); }

AppTest::AppTest() { Start(); }

void AppTest::RunFrames(int count, float secondsEach) {
  for (int i = 0; i < count; ++i) {
    // The clock moves first, so that the frame already sees the new time.
    wallClock += secondsEach;
    app->Frame(secondsEach);
  }
}

void AppTest::RunSeconds(float seconds) {
  // Rounded, because 1.9 seconds may come out just under 114 frames in floats, and a plain cast
  // would lose one.
  RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

void AppTest::Restart() {
  Quit();
  Start();
}

void AppTest::ExpectError(std::string_view text) {
  // Quit compares the two counts, so two errors with the same text need two calls, and one claim
  // too many fails as well.
  ++_claimedErrors;
  const auto matches = [text](const LogEntry& entry) {
    return entry.level == LogLevel::Error && entry.text.find(text) != std::string::npos;
  };
  EXPECT_TRUE(std::any_of(Log::recent().begin(), Log::recent().end(), matches))
      << "No error was logged that contains: " << text;
}

void AppTest::Start() {
  _claimedErrors = 0;
  app.emplace(ApplicationSettings{.dataFolder = dataFolder.path(),
                                  .wallClock = [this] { return wallClock; }});
  // Done again at each start, while the record itself belongs to the fixture and outlives the
  // application.
  services.Provide();
}

void AppTest::Quit() {
  EXPECT_EQ(Log::errorCount(), _claimedErrors) << "Errors were logged; see above";
  app.reset();
}

}  // namespace clamber
