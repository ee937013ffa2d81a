// The whole game in a process of its own, killed at a random step of a random save, over and over
// on the same data folder.

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <filesystem>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include "playtest/grand_tour.h"
#include "playtest/journeys.h"
#include "soak/checks.h"
#include "soak/monkey.h"
#include "support/json_files.h"

namespace clamber {
namespace {

using playtest::Driver;

constexpr int kInstallations = 8;
constexpr int kKillsEach = 25;
/// A save takes six: create, write and close the new text, drop the old copy, link the old text as
/// the copy, and rename.
constexpr int kMostSteps = 36;
constexpr double kLongestLife = 3600;

/// Lock-free, so that a signal handler may count it down on any thread.
std::atomic<int> stepsLeft = 0;
static_assert(std::atomic<int>::is_always_lock_free);

/// The kernel raises a signal as each step of a save ends, and the last of them is fatal. Whichever
/// thread takes it may be between a call that failed and its look at errno, which stays as it was.
void DieAfterSteps(const TempFolder& folder, int steps) {
  stepsLeft = steps;
  std::signal(SIGIO, [](int) {
    const int error = errno;
    if (stepsLeft.fetch_sub(1) == 1) std::raise(SIGKILL);
    errno = error;
  });
  const int watcher = inotify_init();
  inotify_add_watch(watcher, (folder.path() + "/data").c_str(),
                    IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_DELETE | IN_MOVED_TO);
  // The preferences lie beside the analytics journal, whose many writes are not saves.
  inotify_add_watch(watcher, folder.path().c_str(), IN_CREATE | IN_DELETE | IN_MOVED_TO);
  fcntl(watcher, F_SETOWN, getpid());
  fcntl(watcher, F_SETFL, O_ASYNC);
}

/// Exits only if the game finds fault with what the last life left, or with anything else.
[[noreturn]] void PlayUntilKilled(const TempFolder& folder, std::uint64_t seed, int steps) {
  try {
    DieAfterSteps(folder, steps);
    Driver driver({.dataFolder = folder.path(), .seed = seed, .fps = 30});
    soak::CheckNoWarnings();
    soak::Coverage coverage;
    soak::Monkey monkey(driver, coverage, seed, soak::Drawing::Never);
    while (driver.secondsPlayed() < kLongestLife) monkey.Move();
  } catch (const std::exception& fault) {
    std::fprintf(stderr, "%s\n", fault.what());
  }
  _exit(EXIT_FAILURE);
}

/// The copy that each save file keeps of its text before the last save, by the file's name.
JsonFiles ReadCopies(const TempFolder& folder) {
  JsonFiles copies;
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder.path())) {
    if (file.path().extension() != ".bak") continue;
    const std::string name = file.path().lexically_relative(folder.path()).replace_extension();
    copies[name] = folder.Read(name + ".bak");
  }
  return copies;
}

class KillTest : public testing::TestWithParam<int> {};

TEST_P(KillTest, TheGameStartsAgainWithEveryFileWhole) {
  const TempFolder folder;
  {
    Driver driver({.dataFolder = folder.path()});
    if (GetParam() % 2 == 1) FillEverySave(driver);
  }
  folder.Write("analytics.jsonl", "");

  RandomGenerator random(GetParam());
  JsonFiles before = ReadJsonFiles(folder);
  std::size_t mostCopies = 0;
  for (int kill = 0; kill < kKillsEach; ++kill) {
    const int seed = GetParam() * kKillsEach + kill;
    const int steps = random.Range(1, kMostSteps + 1);
    SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << steps);
    const pid_t game = fork();
    if (game == 0) PlayUntilKilled(folder, seed, steps);
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "See above";

    const JsonFiles after = ReadJsonFiles(folder);
    const JsonFiles copies = ReadCopies(folder);
    for (const auto& [name, text] : after) ASSERT_TRUE(nlohmann::json::accept(text)) << name;
    for (const auto& [name, text] : copies) ASSERT_TRUE(nlohmann::json::accept(text)) << name;
    for (const auto& [name, text] : before) {
      ASSERT_TRUE(after.contains(name) || copies.contains(name)) << name;
    }
    mostCopies = std::max(mostCopies, copies.size());
    before = after;
  }

  EXPECT_GT(mostCopies, 0) << "No file had a copy to check";

  Driver driver({.dataFolder = folder.path()});
  VisitEverything(driver);
  soak::CheckSoundness();
  soak::CheckNoWarnings();
}

INSTANTIATE_TEST_SUITE_P(Installation, KillTest, testing::Range(0, kInstallations));

}  // namespace
}  // namespace clamber
