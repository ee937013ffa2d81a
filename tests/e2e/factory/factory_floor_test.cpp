// Holds the hall to a clumsy thumb: the tutorial followed from anywhere, the terminal's pad
// answering from its corners, and walks between the plots and the stations.
#include <tuple>

#include <fmt/core.h>

#include "common/player_data.h"
#include "content/factory/food/food_stations.h"
#include "e2e/factory/factory_test.h"
#include "factory/triggers/exit.h"
#include "factory/tutorial/tutorial_pointer.h"
#include "gameplay/character/body_mover.h"
#include "platform/render/camera.h"
#include "platform/ui/widget_query.h"

namespace clamber::playtest {
namespace {

/// Where the tutorial sends the player to leave, the middle of the exit's pad.
constexpr Vec3 kExitPad = plan::kExit + kRight * 0.7F;
constexpr float kExitClearance = 6;

Vec3 Here() { return PlayerData::playerMover->headPosition() * Vec3(1, 0, 1); }

/// How a straight walk went.
struct Walk {
  bool arrived = false;
  /// The longest time for which the creature stayed within `kStayedRadius` of one spot.
  float longestStay = 0;
  std::string trail;  ///< Where it was every half second.
};

constexpr float kStayedRadius = 0.5F;

/// Heads for `place` with the thumb, for at most `seconds`, and lets go within `tolerance` of it:
/// straight, or by way of a corner where something stands in the straight way.
Walk WalkWithThumb(Driver& driver, Thumb& thumb, Vec3 place, float tolerance, float seconds,
                   bool straight) {
  Walk walk;
  Vec3 spot = Here();
  const double start = driver.secondsPlayed();
  double since = start;
  double sample = start;
  const auto look = [&] {
    const double now = driver.secondsPlayed();
    if (Distance(Here(), spot) > kStayedRadius) {
      spot = Here();
      since = now;
    }
    walk.longestStay = std::max(walk.longestStay, static_cast<float>(now - since));
    if (now >= sample) {
      walk.trail += fmt::format(" ({:.1f}, {:.1f})", Here().x, Here().z);
      sample += 0.5;
    }
    return Distance(Here(), place) < tolerance || now - start > seconds;
  };
  if (straight) {
    static_cast<void>(driver.StepUntil(
        [&] {
          if (look()) return true;
          const Vec3 way = place - Here();
          thumb.Push(driver, Vec2(way.x, way.z) / Length(way));
          return false;
        },
        seconds));
  } else {
    HeadFor(driver, place, thumb, look);
  }
  walk.arrived = Distance(Here(), place) < tolerance;
  thumb.Lift(driver);
  return walk;
}

/// Counts the frames in which the tutorial's caption lies over the Exit sign, or over where the
/// sign stands while it is not shown, before the stage that points at the exit hides it.
class ExitSignWatch {
 public:
  explicit ExitSignWatch(Driver& driver) : _driver(driver) {
    driver.SetFrameHooks({.after = [this] { Look(); }});
  }
  ~ExitSignWatch() { _driver.SetFrameHooks({}); }
  ExitSignWatch(const ExitSignWatch&) = delete;
  ExitSignWatch& operator=(const ExitSignWatch&) = delete;

  int covered = 0;
  int looks = 0;

 private:
  void Look() {
    const auto* pointer = FindFirst<meta::TutorialPointer>();
    const auto* exit = FindFirst<meta::ExitTrigger>();
    if (pointer == nullptr || exit == nullptr || pointer->target() == nullptr ||
        Distance(pointer->target()->position() * Vec3(1, 0, 1), kExitPad) < 0.1F) {
      return;
    }
    const auto caption = FindWidget("tutorial-text");
    if (!caption) return;
    ++looks;
    const auto widgets = VisibleWidgets();
    const auto sign = std::ranges::find_if(widgets, [](const WidgetInfo& widget) {
      return widget.name == "sign" && widget.text == "Exit";
    });
    if (sign != widgets.end()) {
      if (!caption->rect.Intersection(sign->rect).empty()) ++covered;
      return;
    }
    const Vec3 stands =
        Camera::main()->WorldToScreenPoint(exit->gameObject().FindChild("Sign")->position());
    if (stands.z > 0 && caption->rect.Contains({stands.x, stands.y})) ++covered;
  }

  Driver& _driver;
};

struct Start {
  std::string_view name;
  std::optional<Vec3> place;  ///< Where the walk-in leaves the creature, if none.
  Vec3 detour;
  std::uint64_t seed;
};

class TutorialJourneyTest : public FactoryTest, public testing::WithParamInterface<Start> {};

TEST_P(TutorialJourneyTest, AWobblingThumbFollowsItWithoutLeaving) {
  Arrive(6);
  if (GetParam().place) WalkTo(driver, *GetParam().place);
  Thumb thumb(GetParam().seed);
  std::vector<StageVisit> visits;
  ExitSignWatch exitSign(driver);
  ASSERT_NO_THROW(visits = FollowTutorial(driver, {.thumb = thumb, .detour = GetParam().detour}));
  EXPECT_GT(exitSign.looks, 0);
  EXPECT_EQ(exitSign.covered, 0) << "of " << exitSign.looks << " frames with the caption up";
  EXPECT_EQ(tutorialStage(), kTutorialOver);
  // A stage may be over before it is reached: the terminal opened on the way finishes its stage.
  ASSERT_FALSE(visits.empty());
  const auto toExit = [](const StageVisit& visit) {
    return Distance(visit.place, kExitPad) < 0.1F;
  };
  EXPECT_TRUE(toExit(visits.back()));
  for (const StageVisit& visit : visits) {
    if (!toExit(visit)) {
      EXPECT_GE(Distance(visit.place, kExitPad), kExitClearance) << "Stage " << visit.stage;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Starts, TutorialJourneyTest,
    testing::Values(Start{"WhereItWalksIn", std::nullopt, plan::PlotPad(0, 2), 3},
                    Start{"SouthWorkshop", plan::PlotPad(1, 1), plan::PlotPad(0, 1), 5},
                    Start{"ByTheStaffLine", Vec3(7.6F, 0, -1), plan::PlotPad(0, 1), 11},
                    Start{"NorthWest", Vec3(-8, 0, 7.4F), plan::PlotPad(0, 2), 13}),
    [](const auto& info) { return std::string(info.param.name); });

class TerminalPadTest : public FactoryTest {};

// Each corner is come to along the edge from the side that is open, as a player sliding onto it.
TEST_F(TerminalPadTest, ItOpensFromEachCornerOfThePad) {
  SkipTutorial();
  Arrive(0);
  const Vec3 pad = plan::kTerminal + kStationPad;
  constexpr float kInside = 0.2F;  ///< From each edge.
  const float reach = kStationPadSize / 2 - kInside;
  Thumb thumb(17);
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
    const Vec3 spot = pad + Vec3(corner.x, 0, corner.y) * reach;
    // From the south for a corner at the front, along the edge under the terminal for the others.
    const Vec3 from = corner.y < 0 || corner.x < 0 ? spot - kForward * 2.5F : spot + kRight * 2.5F;
    WalkTo(driver, from);
    ASSERT_TRUE(WalkWithThumb(driver, thumb, spot, 0.15F, 8, true).arrived)
        << "Did not come to " << spot.x << ", " << spot.z << " but " << Here().x << ", "
        << Here().z;
    EXPECT_TRUE(driver.StepUntil([] { return Driver::CanTap("close"); }, 4))
        << "Nothing opened with the creature at " << Here().x << ", " << Here().z << ", the corner "
        << corner.x << ", " << corner.y;
    if (Driver::CanTap("close")) driver.Tap("close");
    WalkTo(driver, pad - kForward * 3.0F);
  }
}

/// A station's pad.
struct Station {
  std::string_view name;
  Vec3 pad;
};

class StraightWalkTest : public FactoryTest,
                         public testing::WithParamInterface<std::tuple<Station, int>> {};

// As a player who heads for the station and back again, steering round what stands in the way.
TEST_P(StraightWalkTest, FromEveryPlotToTheStationAndBack) {
  const auto& [station, fps] = GetParam();
  driver.SetFps(fps);
  SkipTutorial();
  Arrive(0);
  Thumb thumb(23);
  // A way round takes longer than a straight walk, but nowhere does the creature stand and push.
  constexpr float kSpeed = 1;     ///< Units a second, from the start straight to the end.
  constexpr float kStart = 4;     ///< Seconds.
  constexpr float kLongStay = 2;  ///< Seconds.
  for (int zone = 0; zone < plan::kZoneCount; ++zone) {
    for (int plot = 0; plot < plan::kPlotsPerZone; ++plot) {
      const Vec3 pad = plan::PlotPad(zone, plot);
      WalkTo(driver, pad);
      for (const Vec3& to : {station.pad, pad}) {
        const Vec3 from = Here();
        const Walk walk =
            WalkWithThumb(driver, thumb, to, 0.8F, kStart + Distance(from, to) / kSpeed, false);
        const auto way = fmt::format("From ({:.1f}, {:.1f}) to ({:.1f}, {:.1f}) by way of{}",
                                     from.x, from.z, to.x, to.z, walk.trail);
        EXPECT_TRUE(walk.arrived) << way;
        EXPECT_LT(walk.longestStay, kLongStay) << way;
        if (Driver::CanTap("close")) driver.Tap("close");
      }
    }
  }
}

// A phone or a window drawn in software seldom keeps 60 frames a second.
INSTANTIATE_TEST_SUITE_P(
    Stations, StraightWalkTest,
    testing::Combine(testing::Values(Station{"Generator", plan::kGenerator + kStationPad},
                                     Station{"Distributor", plan::kDistributor + kStationPad},
                                     Station{"Terminal", plan::kTerminal + kStationPad}),
                     testing::Values(30, 60)),
    [](const auto& info) {
      return fmt::format("{}At{}", std::get<0>(info.param).name, std::get<1>(info.param));
    });

}  // namespace
}  // namespace clamber::playtest
