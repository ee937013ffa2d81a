// Holds the factory's tutorial, followed at each screen size, to captions that nothing covers, that
// cover nothing, that are there to read on the way to each target, and that leave the creature in
// sight.
#include <map>

#include <fmt/core.h>

#include "common/player_data.h"
#include "content/factory/floor_plan.h"
#include "content/factory/food/food_stations.h"
#include "content/ui/kit.h"
#include "content/ui/theme.h"
#include "e2e/covered_text.h"
#include "e2e/factory/factory_test.h"
#include "factory/tutorial/tutorial_data.h"
#include "factory/tutorial/tutorial_pointer.h"
#include "factory/tutorial/world_pointer.h"
#include "gameplay/character/body_mover.h"
#include "platform/core/environment.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/placement.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widget_query.h"

namespace clamber::playtest {
namespace {

/// What was seen of one stage's caption, frame by frame.
struct StageSight {
  int frames = 0;
  int onTheWay = 0;  ///< With the target on the screen, and the player not yet on it.
  int read = 0;      ///< Of those, with the caption shown.
  int overCreature = 0;
};

class FactoryTextTest : public FactoryTest, public testing::WithParamInterface<Vec2Int> {
 protected:
  /// Follows the tutorial at the size, by the way points or with `thumb`, and holds what is seen to
  /// it.
  void FollowAndLook(Thumb* thumb);
};

void FactoryTextTest::FollowAndLook(Thumb* thumb) {
  driver.Resize(GetParam());
  Arrive(6);
  const auto& pointer = *FindFirst<meta::TutorialPointer>();
  const Canvas& marker = *pointer.config.worldPointer->config.canvas;
  const auto inHall = [] { return tutorialStage() != kTutorialOver && !Driver::Sees("close"); };
  // Its last stage is the way out, past which the menu is shown.
  CoveredTextWatch watch(
      driver,
      [] {
        const Vec3 at = PlayerData::playerMover->headPosition();
        return fmt::format("in the factory's tutorial stage {}, the player at ({:.1f}, {:.1f})",
                           tutorialStage(), at.x, at.z);
      },
      // The upgrades' card hides the hall behind it.
      inHall);
  std::map<int, StageSight> sights;
  watch.AlsoEachFrame([&] {
    if (!inHall()) return;
    StageSight& sight = sights[tutorialStage()];
    ++sight.frames;
    const std::optional<WidgetInfo> caption = FindWidget("tutorial-text");
    const Camera& camera = *Camera::main();
    const Vec3 middle = camera.WorldToScreenPoint(PlayerData::playerMover->GetMeanPosition(false));
    if (caption && caption->rect.Contains(Vec2(middle))) ++sight.overCreature;
    const GameObject* target = pointer.target();
    if (target == nullptr || !marker.enabled()) return;
    if (!meta::TutorialPointer::IsTargetVisible(camera.WorldToScreenPoint(target->position()))) {
      return;
    }
    ++sight.onTheWay;
    if (caption) ++sight.read;
  });
  watch.Look();
  // A new player wanders before following: the first stage's caption stays up meanwhile.
  ASSERT_NO_THROW(CarryFood(driver));
  ASSERT_NO_FATAL_FAILURE(FollowTutorialUntil(kTutorialOver, thumb));
  for (const std::string& fault : watch.faults()) ADD_FAILURE() << fault;
  for (const auto& [stage, sight] : sights) {
    // A stage that the player finds done on the spot has nothing to read on the way.
    if (sight.onTheWay > 0) {
      EXPECT_GE(sight.read, 0.9F * static_cast<float>(sight.onTheWay))
          << "stage " << stage << "'s caption was shown in " << sight.read << " of "
          << sight.onTheWay << " frames on the way to its target";
    }
    EXPECT_LE(sight.overCreature, sight.frames / 10)
        << "stage " << stage << "'s caption lay over the creature's middle in "
        << sight.overCreature << " of " << sight.frames << " frames";
  }
}

TEST_P(FactoryTextTest, NoCaptionIsCoveredWhileTheTutorialIsFollowed) { FollowAndLook(nullptr); }

// Headed straight for each target, the creature passes under and over the captions and signs.
TEST_P(FactoryTextTest, NoCaptionIsCoveredWhileAWobblingThumbFollowsTheTutorial) {
  Thumb thumb(11);
  FollowAndLook(&thumb);
}

std::optional<WidgetInfo> FindWidgetWithText(std::string_view name, std::string_view text) {
  for (const WidgetInfo& widget : VisibleWidgets()) {
    if (widget.name == name && widget.text == text) return widget;
  }
  return std::nullopt;
}

bool Overlap(const WidgetInfo& a, const WidgetInfo& b) {
  return !a.rect.Intersection(b.rect).empty();
}

// The thumb on the joystick hides what lies under its ring. The caption moves off it, so that the
// stage's words stay in view; a sign, which cannot move, gives way until the thumb is off it.
TEST_F(FactoryTest, TextGivesWayToTheThumbOnTheJoystick) {
  Arrive(6);
  driver.StepSeconds(0.5F);
  for (const std::string_view name : {"tutorial-text", "sign"}) {
    SCOPED_TRACE(name);
    const std::optional<WidgetInfo> text = FindWidget(name);
    ASSERT_TRUE(text) << "the opening view shows it";
    // Pressed on it, the floating joystick's ring comes up over it; pushed only a little.
    driver.TouchDown(text->rect.center());
    driver.Step(2);
    driver.TouchMove(text->rect.center() + Vec2(2, 0));
    driver.Step(2);
    const std::optional<WidgetInfo> ring = FindWidget("stick-ring");
    ASSERT_TRUE(ring) << "the ring is listed while the thumb holds it";
    const std::optional<WidgetInfo> moved = FindWidget(name);
    if (name == "tutorial-text") {
      ASSERT_TRUE(moved) << "the caption stays in view";
      EXPECT_FALSE(Overlap(*moved, *ring));
    } else {
      EXPECT_FALSE(moved && Overlap(*moved, *ring)) << "the sign is shown under the ring";
    }
    driver.TouchUp();
    driver.Step(2);
    EXPECT_FALSE(Driver::Sees("stick-ring"));
    EXPECT_TRUE(driver.StepUntil([name] { return Driver::Sees(name); }, 0.5F));
  }
}

/// Entering with the upgrade to buy, the caption by the terminal.
class CaptionClearanceTest : public FactoryTest, public testing::WithParamInterface<Vec2Int> {
 protected:
  static constexpr int kUpgradeStage = 6;

  void SetUp() override {
    driver.Resize(GetParam());
    while (tutorialStage() < kUpgradeStage) {
      FactoryData::Get().tutorial->CompleteStage(tutorialStage());
    }
  }

  static bool Overlap(const Rect& a, const Rect& b) {
    const Rect common = a.Intersection(b);
    return common.size().x > 1 && common.size().y > 1;
  }
};

// While the terminal is out of sight, an arrow at the edge of the screen points at it. The caption
// comes in from that edge on entering, and again on the way back from the far end of the hall.
TEST_P(CaptionClearanceTest, TheCaptionKeepsClearOfTheEdgeArrow) {
  std::optional<std::string> fault;
  int arrowFrames = 0;
  driver.SetFrameHooks({.after = [&] {
    const auto* pointer = FindFirst<meta::TutorialPointer>();
    if (pointer == nullptr || tutorialStage() != kUpgradeStage) return;
    const GameObject& arrow = pointer->config.uiPointer->gameObject();
    if (!arrow.activeInHierarchy()) return;
    const std::optional<WidgetInfo> caption = FindWidget("tutorial-text");
    ++arrowFrames;
    if (!caption || fault) return;
    arrow.ForEachInChildren<Image>([&](const Image& image) {
      if (!Overlap(caption->rect, PlacementOf(image.gameObject()).screenRect())) return;
      const Vec3 at = PlayerData::playerMover->headPosition();
      fault =
          fmt::format("after {:.1f} s, the player at ({:.1f}, {:.1f})", Time::now(), at.x, at.z);
    });
  }});
  Arrive(6);
  driver.StepSeconds(1);
  WalkTo(driver, plan::ZonePad(3));
  Thumb thumb(5);
  WalkTo(driver, plan::kTerminal + kStationPad, &thumb);
  driver.SetFrameHooks({});
  EXPECT_GT(arrowFrames, 0) << "the terminal was never out of sight";
  EXPECT_FALSE(fault) << "The caption lay under the edge arrow " << *fault;
}

// Pushed all the way, the knob stands out of the joystick's ring, and the finger on it further
// still. The ring comes up under the finger just below the caption, clear of it, and the thumb
// then pushes into it.
TEST_P(CaptionClearanceTest, TheCaptionKeepsClearOfTheKnobAndTheFingerOnIt) {
  Arrive(6);
  driver.StepSeconds(1);
  const std::optional<WidgetInfo> caption = FindWidget("tutorial-text");
  ASSERT_TRUE(caption) << "the opening view shows it";
  const float scale = Canvas::screenScale();
  const Vec2 press{caption->rect.center().x, caption->rect.min.y - (kStickRing / 2 + 2) * scale};
  driver.TouchDown(press);
  driver.Step(2);
  const float range = FindFirst<Joystick>()->config.range * scale;
  driver.TouchMove(press + Vec2(0, 1.5F * range));
  driver.Step(3);
  for (const std::string_view name : {"stick-ring", "stick-knob", "stick-finger"}) {
    const std::optional<WidgetInfo> thumb = FindWidget(name);
    ASSERT_TRUE(thumb) << name << " is listed while the thumb holds the joystick";
    const std::optional<WidgetInfo> moved = FindWidget("tutorial-text");
    EXPECT_FALSE(moved && Overlap(moved->rect, thumb->rect)) << "the caption lies under " << name;
  }
  driver.TouchUp();
}

INSTANTIATE_TEST_SUITE_P(Screens, CaptionClearanceTest,
                         testing::Values(Vec2Int{540, 960}, Vec2Int{720, 1280}, Vec2Int{600, 1300},
                                         Vec2Int{1280, 720}),
                         SizeName);

// The hall has no button in the top right corner below the top row, so what stands there is shown:
// on entering once the first workshop is open, the price of its third machine.
TEST_F(FactoryTest, APriceTagInTheTopRightCornerIsShown) {
  SkipTutorial();
  Arrive(economy().zones[0].dolls);
  Build(driver, plan::ZonePad(0));
  LeaveFactory(driver);
  EnterFactory(driver);
  driver.StepSeconds(0.5F);

  const std::string price = std::to_string(economy().zones[0].machines[2].price);
  const std::optional<WidgetInfo> tag = FindWidgetWithText("price-tag", price);
  ASSERT_TRUE(tag) << "the price " << price << " is not shown";
  const Vec2 screen(Screen::size());
  const Vec2 corner = theme::kTopCornerArea * Canvas::screenScale();
  EXPECT_GT(tag->rect.max.x, screen.x - corner.x) << "it stands in the corner";
  EXPECT_GT(tag->rect.max.y, screen.y - corner.y) << "it stands in the corner";
}

INSTANTIATE_TEST_SUITE_P(Screens, FactoryTextTest, testing::ValuesIn(kScreenSizes), SizeName);

}  // namespace
}  // namespace clamber::playtest
