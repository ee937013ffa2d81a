// Getting about in the factory by the joystick. Each raises DriverError if the game does not go
// along. The places are in content/factory/floor_plan.h.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/random.h"
#include "playtest/driver.h"

namespace clamber::playtest {

/// A player's thumb on the joystick. It drags the knob roughly where it means to go: the direction
/// wanders up to `wobble` degrees either way, and the push from half the knob's reach to past it.
/// The same seed wobbles the same.
class Thumb {
 public:
  explicit Thumb(std::uint64_t seed, float wobble = 35) : _random(seed), _wobble(wobble) {}

  /// For one frame, towards `direction` (x right, y up).
  void Push(Driver& driver, Vec2 direction);
  void Lift(Driver& driver);

 private:
  /// A second of the drift is this many moves of it.
  static constexpr double kDriftTicks = 60;
  /// The most that one frame makes up: a longer gap is a while off the stick.
  static constexpr std::int64_t kMostDriftTicks = 6;

  RandomGenerator _random;
  float _wobble;
  std::int64_t _driftTicks = -1;  ///< The drift's moves so far, in sixtieths of a second played.
  float _degrees = 0;
  float _push = 1;
  bool _down = false;
  bool _lifted = false;  ///< The next frame is to see the finger up before it goes down again.
};

/// From the menu, or on the way to it, into the factory until it is uncovered. A player below the
/// level at which the factory opens is first moved there by the debug console.
void EnterFactory(Driver& driver);

/// By the exit button, back to the menu, closing the upgrade panel first if it is open.
void LeaveFactory(Driver& driver);

/// Walks round machines and stations and comes to rest there, unless the scene ends on the way.
/// With a `thumb` it heads for the place as `HeadFor` does, and lets go there.
void WalkTo(Driver& driver, Vec3 place, Thumb* thumb = nullptr);

/// With the thumb, wobbling, as a player who follows a marker: straight for it, and round a machine
/// or a station that stands in the straight way by aiming past its nearer corner first, or through
/// the gaps between the rows where more stand in the way. Stops on the way if `stop` holds, and
/// does not let go of the stick.
void HeadFor(Driver& driver, Vec3 place, Thumb& thumb, const std::function<bool()>& stop = {});

/// Walks onto a building's pad and pays.
void Build(Driver& driver, Vec3 pad);

/// Takes a full stack from the generator to the distributor.
void CarryFood(Driver& driver);

/// Stands at the terminal until its panel is open.
void OpenUpgrades(Driver& driver);

/// The tutorial as a new player follows it: heading straight for whatever the pointer shows, round
/// what stands in the way, and tapping the build button when it is pointed at. Anything that is to
/// look at the game on the way hooks onto the driver's frames.
struct TutorialFollowing {
  Thumb& thumb;
  /// Walked over on the way to the generator, as by a player who cuts across the hall.
  std::optional<Vec3> detour;
  /// Seconds from coming to a stage's place until the next stage starts.
  float patience = 6;
};

/// What a stage of the tutorial asked, and how it went.
struct StageVisit {
  int stage = 0;
  Vec3 place;                ///< Pointed at.
  float walkingSeconds = 0;  ///< Until the player came there.
  float waitingSeconds = 0;  ///< From then until the stage moved on.
};

/// From wherever the creature stands to the way out at the end. Raises DriverError if the player is
/// out of the factory before the last stage, is stuck on the way, or waits at a stage's place
/// longer than `patience`.
std::vector<StageVisit> FollowTutorial(Driver& driver, const TutorialFollowing& following);

}  // namespace clamber::playtest
