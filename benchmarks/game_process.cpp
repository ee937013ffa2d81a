/*
 * Launches the game with the probe preloaded and a pipe between them. Each frame shown arrives as
 * one byte, and the time between reads is the frame's length. The destructor kills the game and
 * reaps it.
 */
#include "game_process.h"

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/environment.h"
#include "probe/present_probe.h"

namespace clamber::playtest {
namespace {

double NowMs() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now).count();
}

}  // namespace

bool GameProcess::HasDisplay() { return std::getenv("DISPLAY") != nullptr; }

GameProcess::GameProcess(const std::string& dataFolder) : _lastFrameMs(NowMs()) {
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
  _frames = ends[0];

  const std::array<const char*, 7> words{
      "env",
      "LD_PRELOAD=" PRESENT_PROBE,
      HasDisplay() ? "SDL_VIDEODRIVER=x11" : "SDL_VIDEODRIVER=offscreen",
      GAME_PROGRAM,
      "--data-dir",
      dataFolder.c_str(),
      nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], kPresentDescriptor);
  // `env` replaces itself with the game, so this id is the game's own. The duplicated descriptor
  // survives that, while the pipe's original ends close on exec.
  const int error =
      posix_spawnp(&_id, words[0], &actions, nullptr, const_cast<char**>(words.data()), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With this copy open, a read would never see the end of the pipe after the game exits.
  close(ends[1]);
  if (error == 0) return;
  close(_frames);
  throw std::runtime_error("Cannot start the game");
}

GameProcess::~GameProcess() {
  kill(_id, SIGKILL);
  waitpid(_id, nullptr, 0);
  close(_frames);
}

double GameProcess::WaitForFrame() {
  char signal = 0;
  if (read(_frames, &signal, 1) != 1) throw std::runtime_error("The game has ended");
  const double now = NowMs();
  // Launched at 1000 and read at 1400 and 1416, it answers 400 and 16. Bytes that piled up return
  // at once.
  return now - std::exchange(_lastFrameMs, now);
}

void GameProcess::Click(Vec2 point) const {
  // The window counts from the top, so y is flipped: 100 in a height of 960 becomes 860.
  const std::string command = fmt::format(
      "xdotool search --all --pid {} --name . mousemove --window %1 {:.0f} {:.0f} click 1", _id,
      point.x, static_cast<float>(Screen::kDefaultSize.y) - point.y);
  if (std::system(command.c_str()) != 0) throw std::runtime_error("Cannot click with xdotool");
}

}  // namespace clamber::playtest
