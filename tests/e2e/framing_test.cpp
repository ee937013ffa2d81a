// Where the creature rides on the screen while the bot climbs each level: clear of the thumb and
// the joystick below, and of the top bar above.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "common/player_data.h"
#include "game_test.h"
#include "gameplay/camera/camera_move.h"
#include "platform/assets/data_node.h"
#include "platform/core/environment.h"
#include "playtest/bot/bot.h"

namespace clamber {
namespace {

using playtest::Driver;

/// Of the screen's height, from the top, for the middle of the body.
constexpr float kLowest = 0.55F;
constexpr float kHighest = 0.15F;
/// Of the frames of a climb, that keep to that band.
constexpr float kShare = 0.9F;
/// Fewer make no share worth judging.
constexpr int kFewestFrames = 60;

/// A climb's heading is what the body made of the last half second.
constexpr float kHeadingSeconds = 0.5F;
constexpr float kLeastHeadway = 0.5F;
constexpr float kStraightness = 0.8F;  ///< Of the headway, along the heading.

enum Heading { kUp, kDown, kSideways, kHeadingCount };
constexpr std::array kHeadingNames{"up", "down", "sideways"};

struct Band {
  int frames = 0;
  int aboveLowest = 0;
  int belowHighest = 0;

  void Add(float down) {
    ++frames;
    if (down <= kLowest) ++aboveLowest;
    if (down >= kHighest) ++belowHighest;
  }
};

/// Climbs, rather than falls or swims.
bool Holds(const playtest::BodyInfo& body) {
  return std::any_of(body.limbs.begin(), body.limbs.end(),
                     [](const playtest::LimbInfo& limb) { return limb.state == "Sticked"; });
}

/// Watches the frames in which the camera follows the creature, and sorts them by heading.
class Framing {
 public:
  explicit Framing(int fps) : _window(static_cast<int>(std::lround(kHeadingSeconds * fps))) {}

  void Watch() {
    const auto state = Driver::state();
    if (!state.body || !state.canInput || state.completed || state.failed ||
        PlayerData::cameraMove->currentState() != CameraMove::CameraState::FollowPlayer) {
      _trail.clear();
      return;
    }
    _trail.push_back(Vec2(state.body->position));
    if (static_cast<int>(_trail.size()) <= _window) return;
    _trail.erase(_trail.begin());
    const Vec2 made = _trail.back() - _trail.front();
    const float headway = glm::length(made);
    if (headway < kLeastHeadway || !Holds(*state.body)) return;

    const float down = 1 - state.body->screen.y / static_cast<float>(Screen::size().y);
    if (made.y >= kStraightness * headway) bands[kUp].Add(down);
    if (-made.y >= kStraightness * headway) bands[kDown].Add(down);
    if (std::abs(made.x) >= kStraightness * headway) bands[kSideways].Add(down);
  }

  std::array<Band, kHeadingCount> bands;

 private:
  int _window;
  std::vector<Vec2> _trail;
};

std::vector<std::string> ListedLevels() {
  const Application reader({});
  std::vector<std::string> files;
  for (const DataNode& file : DataNode::Load("levels.json")["levels"].Items()) {
    files.push_back(file.AsString());
  }
  return files;
}

std::string TestName(const testing::TestParamInfo<std::string>& level) {
  std::string name = level.param.substr(0, level.param.find('.'));
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

class FramingTest : public GameTest, public testing::WithParamInterface<std::string> {};

// Climbing up, the band is kept both ways. Climbing down or sideways the creature rides higher, and
// is held to the top side only: near a level's floor the view can go no lower.
TEST_P(FramingTest, TheCreatureRidesBetweenTheTopBarAndTheThumb) {
  Driver& driver = Launch({.levelFile = Folders::assets() + "/levels/" + GetParam()});
  Framing framing(driver.settings().fps);
  driver.SetFrameHooks({.after = [&framing] { framing.Watch(); }});
  const playtest::BotResult result = playtest::PlayLevel(driver);
  driver.SetFrameHooks({});
  ASSERT_EQ(NameOf(result.outcome), "won");

  for (int heading = 0; heading < kHeadingCount; ++heading) {
    const Band& band = framing.bands[heading];
    if (band.frames < kFewestFrames) continue;
    SCOPED_TRACE(fmt::format("climbing {}, {} frames", kHeadingNames[heading], band.frames));
    EXPECT_GE(band.belowHighest, kShare * band.frames);
    if (heading == kUp) {
      EXPECT_GE(band.aboveLowest, kShare * band.frames);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Listed, FramingTest, testing::ValuesIn(ListedLevels()), TestName);

}  // namespace
}  // namespace clamber
