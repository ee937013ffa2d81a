// The game as shipped, in a process of its own: in a window if DISPLAY is set, otherwise offscreen.
#pragma once

#include <string>

#include <sys/types.h>

#include "platform/core/math.h"

namespace clamber::playtest {

class GameProcess {
 public:
  explicit GameProcess(const std::string& dataFolder);
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;
  ~GameProcess();

  static bool HasDisplay();

  /// Answers the milliseconds since the last frame, or since the launch for the first. Raises
  /// std::runtime_error if the game ends instead.
  double WaitForFrame();

  /// In pixels from the bottom left. It needs a display, and the program `xdotool`.
  void Click(Vec2 point) const;

  [[nodiscard]] pid_t id() const { return _id; }

 private:
  pid_t _id = 0;
  int _frames = -1;  ///< The end of the probe's pipe.
  double _lastFrameMs;
};

}  // namespace clamber::playtest
