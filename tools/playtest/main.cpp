// The playtest driver as a program: commands on standard input, answers on standard output.

#include <iostream>

#include "platform/app/command_line.h"
#include "platform/app/data_folder.h"
#include "playtest/driver.h"
#include "playtest/protocol.h"

// Fills the settings from the command line, then builds a single driver that answers standard
// input line by line until it ends. All lines share that driver, so each command finds the game as
// the one before left it.
int main(int argc, char** argv) {
  using namespace clamber;
  // Below this a frame would be longer than the game lets one be.
  constexpr int kFewestFps = 10;
  constexpr int kMostFps = 1000;
  // Whole seconds up to here fit a double exactly, so converting the clock back after parsing
  // loses nothing.
  constexpr std::int64_t kLatestClock = 100'000'000'000;

  playtest::DriverSettings settings;
  // The option is read as whole seconds into this copy, which starts from the settings' own value
  // so that leaving the option out keeps it.
  auto clock = static_cast<std::int64_t>(settings.clock);
  CommandLine commandLine("playtest", "Plays the game without a window; see docs/playtest.md.");
  commandLine.AddText({"--data-dir", "DIR", "The persistent data folder", true},
                      settings.dataFolder);
  commandLine.AddNumber<std::uint64_t>({"--seed", "N", "The random seed [0]"}, settings.seed, 0,
                                       UINT64_MAX);
  commandLine.AddSize({"--size", "WxH", "The screen in pixels [540x960]"}, settings.size);
  commandLine.AddNumber({"--fps", "N", "Frames a second [60]"}, settings.fps, kFewestFps, kMostFps);
  commandLine.AddNumber<std::int64_t>(
      {"--clock", "UNIX_SECONDS", "The wall clock at the start [1700000000]"}, clock, 0,
      kLatestClock);
  commandLine.AddText({"--level", "FILE.tmx", "Play this level instead of the game's own"},
                      settings.levelFile);
  // A status ends the program here, before the data folder is prepared or a driver is built.
  if (const auto status = commandLine.Parse(argc, argv)) return *status;
  settings.clock = static_cast<double>(clock);

  return commandLine.Run([&settings] {
    PrepareDataFolder(settings.dataFolder);
    playtest::Driver driver(settings);
    for (std::string line; std::getline(std::cin, line);) {
      // `endl` flushes, so a program at the other end of a pipe can wait for each answer before it
      // sends the next command.
      std::cout << playtest::Answer(driver, line) << std::endl;
    }
  });
}
