// Where the creature rides on the screen while the bot climbs each level: clear of the thumb and
// the joystick below, and of the top bar above.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "common/player_data.h"
#include "content/scenes/main_camera.h"
#include "course_test.h"
#include "engine/injection/di_container.h"
#include "gameplay/camera/camera_move.h"
#include "gameplay/items/item.h"
#include "gameplay/levels/level.h"
#include "gameplay/levels/levels_manager.h"
#include "listed_levels.h"
#include "platform/core/environment.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widget_query.h"
#include "playtest/bot/bot.h"
#include "shell/panels/panel_menu.h"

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

/// Of the level that the bot is playing at each size, from the moment that a hand could take the
/// doll until the win.
const std::array<Vec2Int, 4> kWinSizes{{{540, 960}, {720, 1280}, {600, 1300}, {1280, 720}}};

/// A limb nearer than this to the doll is within its reach trigger, and the hand may go for it.
constexpr float kDollReach = 4;
/// Of the doll's head and feet from its middle.
constexpr float kDollHalfHeight = 1;

const Item* FindDoll() {
  const Ref<ILevelsManager> levels = DIContainer::GetAsSingle<ILevelsManager>();
  const Ref<Level> level = levels ? levels->level() : nullptr;
  return level ? level->finish().get() : nullptr;
}

/// Climbing to a doll above, the view keeps the doll clear of the top bar rather than the body in
/// its band.
bool HoldsTheView(const playtest::BodyInfo& body) {
  const Item* doll = FindDoll();
  return doll != nullptr &&
         Distance(Vec2(body.position), Vec2(doll->gameObject().position())) < kMainCameraFinishNear;
}

bool WithinReach(const playtest::BodyInfo& body, Vec3 doll) {
  return std::any_of(body.limbs.begin(), body.limbs.end(), [doll](const playtest::LimbInfo& limb) {
    return limb.alive && Distance(limb.position, doll) < kDollReach;
  });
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
    if (headway < kLeastHeadway || !Holds(*state.body) || HoldsTheView(*state.body)) return;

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

INSTANTIATE_TEST_SUITE_P(Listed, FramingTest, testing::ValuesIn(ListedLevels()), LevelTestName);

/// The lowest edge of the widgets along the top of the screen in a level, in pixels from the
/// bottom.
float TopRowFloor() {
  float floor = static_cast<float>(Screen::size().y);
  for (const char* name : {"restart", "give-up", "level", "coins"}) {
    if (const auto widget = FindWidget(name)) floor = std::min(floor, widget->rect.min.y);
  }
  return floor;
}

/// Watches where the doll is drawn while it is within a hand's reach.
class DollWatch {
 public:
  void Watch() {
    const auto state = Driver::state();
    const Item* doll = FindDoll();
    if (!state.body || state.completed || doll == nullptr) return;
    const Vec3 middle = doll->gameObject().position();
    if (!_reached && !WithinReach(*state.body, middle)) return;
    _reached = true;
    ++frames;
    const Camera& camera = *Camera::main();
    const Vec3 top = camera.WorldToScreenPoint(middle + Vec3(0, kDollHalfHeight, 0));
    const Vec3 bottom = camera.WorldToScreenPoint(middle - Vec3(0, kDollHalfHeight, 0));
    const Vec2 screen(Screen::size());
    const bool seen = top.y <= TopRowFloor() && bottom.y >= 0 && top.x >= 0 && top.x <= screen.x;
    if (seen) return;
    ++hidden;
    if (worst.empty()) {
      worst = fmt::format(
          "frame {}: doll at ({:.1f}, {:.1f}), drawn from {:.0f} to {:.0f} px up, "
          "top row from {:.0f}",
          state.frame, middle.x, middle.y, bottom.y, top.y, TopRowFloor());
    }
  }

  int frames = 0;
  int hidden = 0;
  std::string worst;

 private:
  bool _reached = false;
};

class DollInViewTest : public GameTest, public testing::WithParamInterface<std::string> {};

// The last climb to the doll keeps it on the screen and clear of the top bar, at the top of a
// level as anywhere, on a tall screen as on a wide one.
TEST_P(DollInViewTest, TheDollShowsBelowTheTopRowUntilTheWin) {
  for (const Vec2Int& size : kWinSizes) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    Reinstall();
    Driver& driver =
        Launch({.size = size, .levelFile = Folders::assets() + "/levels/" + GetParam()});
    DollWatch watch;
    driver.SetFrameHooks({.after = [&watch] { watch.Watch(); }});
    const playtest::BotResult result = playtest::PlayLevel(driver);
    driver.SetFrameHooks({});
    ASSERT_EQ(NameOf(result.outcome), "won");
    EXPECT_GT(watch.frames, 0);
    EXPECT_EQ(watch.hidden, 0) << "of " << watch.frames << " frames; first " << watch.worst;
    game.reset();
  }
}

INSTANTIATE_TEST_SUITE_P(Listed, DollInViewTest, testing::ValuesIn(ListedLevels()), LevelTestName);

struct View {
  Vec2 low;
  Vec2 high;
};

/// At the level's plane.
View Seen() {
  const Camera& camera = *Camera::main();
  const float depth = -camera.gameObject().position().z;
  return {Vec2(camera.ViewportToWorldPoint({0, 0, depth})),
          Vec2(camera.ViewportToWorldPoint({1, 1, depth}))};
}

const Level& OpenLevel() { return *DIContainer::GetAsSingle<ILevelsManager>()->level(); }

Bounds LevelBounds() { return OpenLevel().config.levelBounds->bounds(); }

Rect Prompt() {
  const GameObject& menu = FindFirst<PanelMenu>()->gameObject();
  return menu.FindChild("play")->FindChild("prompt")->Get<RectTransform>().screenRect();
}

/// Its highest and its lowest screen point, in pixels from the bottom.
Vec2 DollSpan() {
  constexpr Vec3 kReach{0, 1, 0};  // Of the doll's head and feet from its middle.
  const Camera& camera = *Camera::main();
  const Vec3 doll = OpenLevel().config.playerTarget->position();
  return {camera.WorldToScreenPoint(doll + kReach).y, camera.WorldToScreenPoint(doll - kReach).y};
}

bool ShowsTheDoll(int playerLevel) {
  return Driver::state().playerLevel == playerLevel && PlayerData::cameraMove &&
         PlayerData::cameraMove->currentState() == CameraMove::CameraState::Waiting;
}

using MenuFramingTest = GameTest;

// The menu opens on the level's doll: between the strip of levels above and the prompt and the
// buttons below, on a wide screen as on a tall one.
TEST_F(MenuFramingTest, TheDollShowsBetweenTheLevelStripAndThePrompt) {
  const auto levels = static_cast<int>(ListedLevels().size());
  for (const Vec2Int& screen : {Vec2Int(900, 600), Vec2Int(1280, 720), Vec2Int(540, 960)}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
    Reinstall();
    Launch({.size = screen}).WaitAndTap("accept");
    for (int level = 1; level <= levels; ++level) {
      SCOPED_TRACE(fmt::format("level {}", level));
      ASSERT_TRUE(game->StepUntil([level] { return ShowsTheDoll(level); }));
      const Vec2 doll = DollSpan();
      const auto strip = FindWidget("level-number");
      ASSERT_TRUE(strip.has_value());
      EXPECT_LT(doll.x, strip->rect.min.y);
      EXPECT_GT(doll.y, Prompt().max.y);
      EXPECT_GT(doll.y, FindWidget("skip")->rect.max.y);
      Driver::Console("NextLevel");
      game->Step(2);
    }
  }
}

using WideViewTest = CourseTest;

// A level narrower or lower than the view is centred in it; along the other axis the view stays
// inside the level, but for a strip below it and one under the top row.
TEST_F(WideViewTest, ALevelSmallerThanTheViewIsCentredInIt) {
  constexpr float kNear = 0.01F;
  const struct {
    const char* name;
    std::vector<Vec2> line;
    Vec2Int screen;
  } cases[] = {
      {"lower than a portrait view", {{5, 5}, {25, 5}}, {540, 960}},
      {"narrower than a landscape view", {{5, 5}, {5, 40}}, {1280, 720}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    Play(playtest::Course(each.line), {.size = each.screen});
    const Bounds level = LevelBounds();
    const Vec2 size(level.size());
    const Vec2 center(level.center);
    game->Stick(Normalized(each.line[1] - each.line[0]));
    int centred = 0;
    for (int frame = 0; frame < 300; ++frame) {
      game->Step();
      const View view = Seen();
      for (int axis = 0; axis < 2; ++axis) {
        if (view.high[axis] - view.low[axis] >= size[axis]) {
          ASSERT_NEAR((view.low[axis] + view.high[axis]) / 2, center[axis], kNear) << frame;
          ++centred;
        } else {
          const float below = axis == 1 ? kMainCameraReachBelow : 0;
          const float above = axis == 1 ? kMainCameraTopCover * (view.high.y - view.low.y) : 0;
          ASSERT_GE(view.low[axis], center[axis] - size[axis] / 2 - below - kNear) << frame;
          ASSERT_LE(view.high[axis], center[axis] + size[axis] / 2 + above + kNear) << frame;
        }
      }
    }
    EXPECT_EQ(centred, 300);
    game.reset();
  }
}

}  // namespace
}  // namespace clamber
