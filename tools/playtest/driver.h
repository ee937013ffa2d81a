// The game with no window, on a clock that moves only when told. The driver acts only as a player
// can, through touches and the debug console. The `playtest` program, the end-to-end tests, the
// benchmarks and the level bot all stand on it; docs/playtest.md tells more.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/game.h"
#include "platform/app/application.h"
#include "platform/services/local/local_ads.h"
#include "platform/services/local/recorded_services.h"
#include "platform/ui/widget_query.h"
#include "playtest/observations.h"

namespace clamber {
class Texture;
}

namespace clamber::playtest {

/// Something was asked that a player could not do.
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DriverSettings {
  std::string dataFolder;
  std::string assetsFolder;  ///< Empty for the game's own.
  std::uint64_t seed = 0;
  Vec2Int size = Screen::kDefaultSize;
  int fps = 60;
  /// For a machine whose frames come unevenly: the frames' lengths in turn, in shares of 1 / fps.
  /// Averaging 1, they keep `fps` the mean. Empty, every frame is as long as the next.
  std::vector<float> frameRhythm;
  double clock = 1'700'000'000;  ///< The wall clock at the start, in seconds since 1970.
  std::string levelFile;
  /// Waits after each frame until the saves that it made have landed or failed, so that the game
  /// hears of a failure at the same frame each time. Off, the disk works while the next frames run,
  /// as in the game's own window.
  bool waitForSaves = true;
  /// What is started in each fresh application.
  std::function<void(const GameOptions&)> start = StartGame;
};

struct Stats {
  // Since the last call, without drawing.
  int frames = 0;
  double frameMsP50 = 0;
  double frameMsP99 = 0;
  double frameMsMax = 0;
  double physicsMs = 0;  ///< The mean of a frame, inside the physics library.
  // Now.
  int objects = 0;
  double rssMb = 0;
  // Of the last shot.
  int drawCalls = 0;
  int triangles = 0;
  double drawMs = 0;
};

/// For measuring, while a bot or a journey does the stepping. Either may be empty.
struct FrameHooks {
  std::function<void()> before;
  std::function<void()> after;
};

/// Where a press reaches the joystick and nothing else. A floating one may be taken further up.
std::optional<Vec2> FindGrip(const Joystick& joystick);

/// Only one may exist at a time.
class Driver {
 public:
  static constexpr float kPatience = 20;  ///< Seconds of the game's time.

  /// Raises AssetError for a level or data asset that cannot be used.
  explicit Driver(DriverSettings settings);
  ~Driver();

  /// Quits and starts again, with the same data folder and the wall clock where it stood.
  void Restart();

  [[nodiscard]] const DriverSettings& settings() const { return _settings; }

  // Time.

  void Step(int frames = 1);
  void StepSeconds(float seconds);
  /// Steps until `condition` holds. False if it still does not after `seconds`.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = kPatience);
  /// Steps until that widget can be tapped, or raises DriverError.
  void WaitFor(std::string_view widget, float seconds = kPatience);
  void MoveClock(double seconds) { _clock += seconds; }
  void SetFps(int fps) { _settings.fps = fps; }
  /// What all frames so far have covered, restarts included.
  [[nodiscard]] double secondsPlayed() const { return _secondsPlayed; }

  // The finger, at a screen point (pixels from the bottom left). The next frame sees it.

  void TouchDown(Vec2 point);
  void TouchMove(Vec2 point);
  void TouchUp();

  /// Presses and releases, running the frames that takes. Raises DriverError if the widget is
  /// hidden, covered or disabled.
  void Tap(std::string_view widget);
  void WaitAndTap(std::string_view widget);

  /// Holds the on-screen joystick at `deflection` (x right, y up, at most 1 long). The finger takes
  /// hold in the first frame in which the joystick can be reached, and pushes from the next.
  void Stick(Vec2 deflection);
  void StickOff();

  // The world outside the game.

  /// Runs a debug-console action, or raises what it raises.
  static void Console(std::string_view action, std::string_view argument = {});
  void SetAds(AdBehaviour behaviour);
  /// As when the player drags the window's corner.
  void Resize(Vec2Int size);
  /// What the game has asked of the services, restarts included.
  RecordedServices& services() { return _services; }
  /// The analytics events since the last call.
  std::vector<JournalEntry> TakeEvents();

  // Looking. See also observations.h and widget_query.h.

  [[nodiscard]] static GameState state() { return ReadGameState(); }
  [[nodiscard]] static bool Sees(std::string_view widget) { return FindWidget(widget).has_value(); }
  [[nodiscard]] static bool CanTap(std::string_view widget);

  Stats TakeStats();
  void SetFrameHooks(FrameHooks hooks) { _hooks = std::move(hooks); }
  /// Draws the present frame, and answers the figures of that drawing only.
  const Stats& Draw();
  /// The same, answering the picture.
  std::shared_ptr<const Texture> Look();
  /// The same into a PNG file.
  void Shot(const std::string& file);

 private:
  struct Easel;

  void Start();
  [[nodiscard]] int FramesIn(float seconds) const;
  void Press(Vec2 point);
  void Lift();
  void HoldStick();

  DriverSettings _settings;
  double _clock;
  double _secondsPlayed = 0;
  std::size_t _framesRun = 0;  ///< Restarts included, for the place in the rhythm.
  AdBehaviour _ads = AdBehaviour::Fill;
  RecordedServices _services;
  std::unique_ptr<Easel> _easel;  ///< Made for the first shot.
  std::optional<Application> _app;

  bool _fingerDown = false;
  std::optional<Vec2> _stick;  ///< The deflection to hold.
  Ref<Joystick> _joystick;     ///< The one that the finger went down on.

  std::vector<float> _frameMs;
  double _physicsSeconds = 0;
  Stats _lastShot;
  FrameHooks _hooks;
};

}  // namespace clamber::playtest
