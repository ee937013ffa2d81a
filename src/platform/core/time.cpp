#include "platform/core/time.h"

#include <algorithm>
#include <chrono>

#include "platform/core/run.h"

namespace clamber {
namespace {

constexpr float kDefaultStep = 0.02F;
constexpr float kLongestFrame = 0.1F;  // After a stall the game slows down instead of leaping.
constexpr int kMostStepsPerFrame = 50;

double SystemClock() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

struct Clocks {
  double now = 0;
  double realNow = 0;
  double unstepped = 0;  // Game time that physics has yet to simulate.
  float delta = 0;
  float realDelta = 0;
  float step = kDefaultStep;
  float scale = 1;
  bool inStep = false;
  std::int64_t frame = 0;
  std::function<double()> wallClock = SystemClock;
};

Clocks& TheClocks() { return PerRun<Clocks>(); }

}  // namespace

// A step sees the time that it brings the simulation to, so that what the steps time comes out the
// same however the frames fall.
double Time::now() {
  const Clocks& clocks = TheClocks();
  return clocks.inStep ? clocks.now - clocks.unstepped : clocks.now;
}
float Time::delta() { return TheClocks().inStep ? TheClocks().step : TheClocks().delta; }
double Time::realNow() { return TheClocks().realNow; }
float Time::realDelta() { return TheClocks().realDelta; }
float Time::step() { return TheClocks().step; }
void Time::SetStep(float seconds) { TheClocks().step = std::max(seconds, 0.0F); }
float Time::scale() { return TheClocks().scale; }
void Time::SetScale(float scale) { TheClocks().scale = std::max(scale, 0.0F); }
std::int64_t Time::frame() { return TheClocks().frame; }
double Time::utcNow() { return TheClocks().wallClock(); }

float Time::stepFraction() {
  const Clocks& clocks = TheClocks();
  return clocks.step > 0 ? std::min(static_cast<float>(clocks.unstepped / clocks.step), 1.0F) : 1;
}

void Time::SetWallClock(std::function<double()> clock) { TheClocks().wallClock = std::move(clock); }

void Time::BeginFrame(float realSeconds) {
  Clocks& clocks = TheClocks();
  ++clocks.frame;
  clocks.realDelta = std::clamp(realSeconds, 0.0F, kLongestFrame);
  clocks.delta = clocks.realDelta * clocks.scale;
  clocks.realNow += clocks.realDelta;
  clocks.now += clocks.delta;
  clocks.unstepped =
      std::min<double>(clocks.unstepped + clocks.delta, clocks.step * kMostStepsPerFrame);
}

bool Time::NextStep() {
  Clocks& clocks = TheClocks();
  clocks.inStep = clocks.step > 0 && clocks.unstepped >= clocks.step;
  if (clocks.inStep) clocks.unstepped -= clocks.step;
  return clocks.inStep;
}

}  // namespace clamber
