// Holds a window's loop to at most 60 frames a second, since the springs are tuned per frame.
#pragma once

#include <chrono>

namespace clamber {

class FramePacer {
 public:
  /// Sleeps until the next frame is due, and answers the seconds since the last one began.
  float WaitForFrame();

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point _due = Clock::now();
  Clock::time_point _last = _due;
};

}  // namespace clamber
