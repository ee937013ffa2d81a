// Lets one monkey after another play a fresh installation, and tells what they found and covered.

#include <cstdlib>

#include <fmt/core.h>

#include "platform/app/command_line.h"
#include "soak/checks.h"
#include "soak/monkey.h"
#include "support/temp_folder.h"

namespace clamber::soak {
namespace {

constexpr double kMinute = 60;

struct Flags {
  std::uint64_t seed = 1;
  int players = 6;
  int minutes = 10;
  std::string shot;
};

// One instance gathers the results of all players, so the coverage printed at the end is their
// sum.
struct Totals {
  Coverage coverage;
  double seconds = 0;
  int faults = 0;
};

// A fault ends this player's run but not the soak: it is counted, and the next seed still gets its
// turn.
void Play(std::uint64_t seed, const Flags& flags, Totals& totals) {
  fmt::print(stderr, "== Seed {}\n", seed);
  // Declared before the driver, so it is destroyed after it and the data folder outlives the game
  // that uses it.
  const TempFolder folder;
  playtest::Driver driver({.dataFolder = folder.path(), .seed = seed});
  // The game and the monkey share the seed, so the one number in the fault line sets up both
  // again.
  Monkey monkey(driver, totals.coverage, seed, Drawing::Sometimes);
  try {
    monkey.TakeHeadStart();
    while (driver.secondsPlayed() < flags.minutes * kMinute) monkey.Move();
    // Reached only by a player that lasted its whole time. Soundness comes second, to take in
    // errors logged on the way to the menu.
    CheckWayToMenu(driver);
    CheckSoundness();
  } catch (const std::exception& fault) {
    ++totals.faults;
    fmt::print("FAULT with --seed {} at {:.1f} s, in move \"{}\", map {}: {}\n", seed,
               driver.secondsPlayed(), monkey.lastMove(), driver.state().idLevel + 1, fault.what());
    // Buffered output would be lost if the drawing below crashed.
    std::fflush(stdout);
    if (!flags.shot.empty()) driver.Shot(flags.shot);
  }
  totals.seconds += driver.secondsPlayed();
}

}  // namespace
}  // namespace clamber::soak

int main(int argc, char** argv) {
  using namespace clamber;
  constexpr int kMost = 100'000;

  soak::Flags flags;
  CommandLine commandLine("soak", "Plays the game at random; see docs/testing.md.");
  commandLine.AddNumber<std::uint64_t>(
      {"--seed", "N", "The first player's; the others count up [1]"}, flags.seed, 0, UINT64_MAX);
  commandLine.AddNumber({"--players", "N", "How many fresh installations are played [6]"},
                        flags.players, 1, kMost);
  commandLine.AddNumber({"--minutes", "N", "For how long each is played, in the game's time [10]"},
                        flags.minutes, 1, kMost);
  commandLine.AddText({"--shot", "FILE.png", "Where to draw the screen at a fault"}, flags.shot);
  if (const auto status = commandLine.Parse(argc, argv)) return *status;

  soak::Totals totals;
  const int status = commandLine.Run([&] {
    // With --seed 5 and three players the seeds are 5, 6 and 7. The sum is unsigned, so it wraps
    // to 0 past the largest seed.
    for (int player = 0; player < flags.players; ++player) Play(flags.seed + player, flags, totals);
  });
  fmt::print("{}{} faults in {:.1f} minutes of play\n", totals.coverage.ToString(), totals.faults,
             totals.seconds / soak::kMinute);
  // A fault outweighs whatever status Run returned.
  return totals.faults > 0 ? EXIT_FAILURE : status;
}
