/*
 * Runs the game frame by frame without a visible window and plays it through fed touches. Step is
 * the one place where frames run: it updates the held stick, moves the clock, times the frame and
 * calls the hooks, and the waiting and tapping methods are built on it. A touch only changes the
 * input, so it takes effect in the next frame that is stepped. Drawing is separate, and its time
 * stays out of the frame figures.
 */
#include "playtest/driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/core.h>

#include "platform/console/debug_console.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "platform/storage/save_writer.h"
#include "platform/ui/joystick.h"
#include "platform/ui/raycast.h"
#include "platform/window/window.h"

namespace clamber::playtest {
namespace {

/// Room for this many frame times is set aside, so that measuring does not allocate.
constexpr std::size_t kFramesExpected = 1 << 16;
/// A deflection that is typed with a few digits may come out this much too long.
constexpr float kStickTolerance = 0.02F;
constexpr float kGripTries = 10;

template <class Work>
double MillisecondsOf(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// By nearest rank: half of 5 values is 2.5, rounded up to the 3rd, at index 2. `sorted` must not
// be empty, nor `share` zero, or the index would wrap below 0.
double Percentile(const std::vector<float>& sorted, double share) {
  const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
  return sorted[rank - 1];
}

}  // namespace

std::optional<Vec2> FindGrip(const Joystick& joystick) {
  const auto height = static_cast<float>(Screen::size().y);
  // Climbs from the joystick's resting point in tenths of the screen's height until a press would
  // land on the joystick itself. A fixed one gets a single try.
  for (Vec2 point = joystick.TouchPointFor({}); point.y < height; point.y += height / kGripTries) {
    if (PressTargetAt(point) == &joystick.gameObject()) return point;
    if (joystick.config.kind == JoystickKind::Fixed) break;
  }
  return std::nullopt;
}

// The window is declared first, so it exists before the renderer and is destroyed after it.
struct Driver::Easel {
  explicit Easel(Vec2Int size) : window({.title = "playtest", .size = size, .offscreen = true}) {}

  Window window;
  Renderer renderer;
};

// The clock is read from `_settings`, which is declared before it, because the parameter has
// already been moved from.
Driver::Driver(DriverSettings settings) : _settings(std::move(settings)), _clock(_settings.clock) {
  _frameMs.reserve(kFramesExpected);
  Start();
}

// Defined here, where Easel is complete, as the unique_ptr needs that to delete it.
Driver::~Driver() = default;

// Also run by Restart, so the services and the ad behaviour are given anew to each application
// before the game starts in it. The wall clock is read through `this`, so that later changes to
// `_clock` reach the running game.
void Driver::Start() {
  _app.emplace(ApplicationSettings{.dataFolder = _settings.dataFolder,
                                   .assetsFolder = _settings.assetsFolder,
                                   .screenSize = _settings.size,
                                   .seed = _settings.seed,
                                   .wallClock = [this] { return _clock; }});
  _services.Provide();
  SetAds(_ads);
  _settings.start({.levelFile = _settings.levelFile});
  _app->OpenFirstScene();
}

void Driver::Restart() {
  // The old application is gone before the next is made. The clock, the seconds played, the
  // recorded services and the gathered figures live outside it and carry on.
  _app.reset();
  _fingerDown = false;
  _stick.reset();
  Start();
}

void Driver::Step(int frames) {
  const std::vector<float>& rhythm = _settings.frameRhythm;
  for (int i = 0; i < frames; ++i) {
    // With a rhythm of 0.5 and 1.5 at 60 fps, frames last 8.3 and 25 ms in turn, and two still
    // take 1/30 s.
    const double share = rhythm.empty() ? 1 : rhythm[_framesRun % rhythm.size()];
    const double seconds = share / _settings.fps;
    ++_framesRun;
    // Before the frame, so that this very frame sees the finger's change.
    if (_stick) HoldStick();
    _clock += seconds;
    _secondsPlayed += seconds;
    const double physicsBefore = Physics::secondsSimulating();
    // Also for saves made between frames, as by a console command.
    if (_settings.waitForSaves) SaveWriter::WaitUntilIdle();
    if (_hooks.before) _hooks.before();
    _frameMs.push_back(
        static_cast<float>(MillisecondsOf([&] { _app->Frame(static_cast<float>(seconds)); })));
    _physicsSeconds += Physics::secondsSimulating() - physicsBefore;
    if (_settings.waitForSaves) SaveWriter::WaitUntilIdle();
    if (_hooks.after) _hooks.after();
  }
}

int Driver::FramesIn(float seconds) const {
  // Rounded, as cutting off could lose a frame to float error. An uneven rhythm is not looked at,
  // so the time covered may differ a little.
  return static_cast<int>(std::lround(seconds * static_cast<float>(_settings.fps)));
}

void Driver::StepSeconds(float seconds) { Step(FramesIn(seconds)); }

bool Driver::StepUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is checked before the first frame and again after the last, so 0 seconds means
  // one check and no frame.
  for (int left = FramesIn(seconds); !condition(); --left) {
    if (left == 0) return false;
    Step();
  }
  return true;
}

void Driver::WaitFor(std::string_view widget, float seconds) {
  if (StepUntil([widget] { return CanTap(widget); }, seconds)) return;
  throw DriverError(fmt::format("\"{}\" did not become tappable in {} s", widget, seconds));
}

void Driver::TouchDown(Vec2 point) {
  TouchUp();
  Press(point);
}

void Driver::TouchMove(Vec2 point) {
  if (!_fingerDown) throw DriverError("The finger is not down");
  // Otherwise HoldStick would move the finger again before the next frame.
  _stick.reset();
  InputFeed::PointerMove(point);
}

// Gives up the stick as well, whereas Lift alone keeps the wanted deflection, so that HoldStick
// can take hold again.
void Driver::TouchUp() {
  _stick.reset();
  Lift();
}

void Driver::Press(Vec2 point) {
  InputFeed::PointerDown(point);
  _fingerDown = true;
}

void Driver::Lift() {
  if (std::exchange(_fingerDown, false)) InputFeed::PointerUp();
  _joystick = nullptr;
}

bool Driver::CanTap(std::string_view widget) {
  const auto found = FindWidget(widget);
  return found && found->tappable;
}

void Driver::Tap(std::string_view widget) {
  const auto found = FindWidget(widget);
  if (!found) throw DriverError(fmt::format("No widget \"{}\" is visible", widget));
  if (!found->tappable) throw DriverError(fmt::format("\"{}\" is covered or disabled", widget));
  // The old finger gets a frame of its own to lift, or the game might not see the release before
  // the new press.
  if (_fingerDown) {
    TouchUp();
    Step();
  }
  TouchDown(found->rect.center());
  Step();
  TouchUp();
  // One frame for the release, and one for what the click leaves to the next.
  Step(2);
}

void Driver::WaitAndTap(std::string_view widget) {
  WaitFor(widget);
  Tap(widget);
}

void Driver::Stick(Vec2 deflection) {
  // Written as a negation so that a NaN is refused too.
  if (!(Length(deflection) <= 1 + kStickTolerance)) {
    throw DriverError("The deflection is longer than 1");
  }
  // A joystick that is hidden for now will do, as HoldStick waits until it can be reached.
  if (!_joystick && FindFirst<Joystick>(Inactive::Include) == nullptr) {
    throw DriverError("This scene has no joystick");
  }
  _stick = deflection;
}

// Makes at most one change per frame: press at rest, then move in later frames, or lift and press
// again in a later frame if the hold was lost.
void Driver::HoldStick() {
  if (_joystick && _joystick->held()) {
    InputFeed::PointerMove(_joystick->TouchPointFor(*_stick));
  } else if (_fingerDown) {
    // The finger is on something else, or the joystick has let go of it: try afresh.
    Lift();
  } else if (Joystick* shown = ShownJoystick(); shown != nullptr && !Input::pointerHeld()) {
    // A frame sees one change of the finger, so the last lift has to be seen first.
    const std::optional<Vec2> grip = FindGrip(*shown);
    if (!grip) return;
    Press(*grip);
    _joystick = shown;
  }
}

void Driver::StickOff() {
  // A finger put down by TouchDown has no stick set and stays down.
  if (_stick) TouchUp();
}

void Driver::Console(std::string_view action, std::string_view argument) {
  DebugConsole::Run(action, argument);
}

void Driver::SetAds(AdBehaviour behaviour) {
  _ads = behaviour;
  LocalAds::Get().SetBehaviour(behaviour);
}

void Driver::Resize(Vec2Int size) {
  _settings.size = size;
  Screen::Resize(size);
}

std::vector<JournalEntry> Driver::TakeEvents() { return std::exchange(_services.events, {}); }

Stats Driver::TakeStats() {
  // Starts from the last shot for the drawing figures. Its frame fields are never filled, so they
  // read 0 if no frame has run.
  Stats stats = _lastShot;
  stats.objects = CountObjects();
  stats.rssMb = ResidentMegabytes();
  if (_frameMs.empty()) return stats;

  std::sort(_frameMs.begin(), _frameMs.end());
  stats.frames = static_cast<int>(_frameMs.size());
  stats.frameMsP50 = Percentile(_frameMs, 0.5);
  stats.frameMsP99 = Percentile(_frameMs, 0.99);
  stats.frameMsMax = _frameMs.back();
  // 0.12 s of physics over 60 frames gives 2 ms.
  stats.physicsMs = std::exchange(_physicsSeconds, 0) * 1000 / stats.frames;
  // Clearing keeps the reserved room, so later frames still need not allocate.
  _frameMs.clear();
  return stats;
}

const Stats& Driver::Draw() {
  if (!_easel) {
    _easel = std::make_unique<Easel>(_settings.size);
    // The very first frame also compiles the shaders, which says nothing about the frame rate.
    _easel->renderer.DrawOffscreen();
  }
  _lastShot.drawMs = MillisecondsOf([&] { _easel->renderer.DrawOffscreen(); });
  _lastShot.drawCalls = _easel->renderer.stats().drawCalls;
  _lastShot.triangles = _easel->renderer.stats().triangles;
  return _lastShot;
}

std::shared_ptr<const Texture> Driver::Look() {
  Draw();
  return _easel->renderer.ReadFrame();
}

void Driver::Shot(const std::string& file) { Look()->SavePng(file); }

}  // namespace clamber::playtest
