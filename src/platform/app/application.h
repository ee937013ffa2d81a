// One run of the game, with or without a window. Whoever owns it hands in everything that differs
// between runs and calls Frame; the same settings and the same touches give the same game.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/environment.h"

namespace clamber {

struct ApplicationSettings {
  std::string dataFolder;
  std::string assetsFolder;  ///< Empty for the one installed with the executable.
  Vec2Int screenSize = Screen::kDefaultSize;
  std::uint64_t seed = 0;
  std::function<double()> wallClock;  ///< Seconds since 1970. Empty for the system's.
};

/// Only one may exist at a time. Its destructor destroys every object and ends the run's statics.
class Application {
 public:
  explicit Application(ApplicationSettings settings);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  /// Loads the scene that has been asked for now, so that the first frame finds it open.
  void OpenFirstScene();

  /// Runs a frame that covers `seconds` of real time, calling `draw`, if given, when it is ready
  /// to be seen.
  void Frame(float seconds, const std::function<void()>& draw = {});
};

}  // namespace clamber
