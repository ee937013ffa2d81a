#include "platform/app/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace clamber {
namespace {

constexpr auto kShortestFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;

}  // namespace

float FramePacer::WaitForFrame() {
  // Counting from when the last frame was due keeps oversleeping from adding up; a slow frame is
  // not made up for.
  _due = std::max(_due + kShortestFrame, Clock::now());
  std::this_thread::sleep_until(_due);
  const auto now = Clock::now();
  return std::chrono::duration<float>(now - std::exchange(_last, now)).count();
}

}  // namespace clamber
