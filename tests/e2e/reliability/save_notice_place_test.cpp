// Where the save notice lies while saves fail: over each screen of the game, at phone and window
// sizes, it leaves every button and title in sight, and the buttons beside it take their taps.

#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "e2e/covered_text.h"
#include "platform/core/environment.h"
#include "platform/scene/game_object.h"
#include "platform/ui/raycast.h"
#include "platform/ui/widget_query.h"
#include "playtest/course.h"
#include "playtest/factory_journeys.h"
#include "playtest/journeys.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace clamber {
namespace {

using playtest::Driver;
using testing::IsEmpty;

/// Phones from 9:16 to 9:22 and a landscape window.
const std::vector<Vec2Int> kSizes{{540, 960},  {720, 1280},  {600, 1300},
                                  {720, 1520}, {1080, 2400}, {1280, 720}};

/// The titles of the screens: each dialog's, the level's caption and the menu's prompt.
const std::set<std::string> kTitles{"title", "level", "prompt"};

/// Every level is a short shaft without coins, with a pit halfway up if asked.
std::string Shaft(bool withPit) {
  playtest::Course course({{6, 4}, {6, 26}});
  if (withPit) course.Add("pit", {6, 16}, {4, 3});
  return course.ToText();
}

class SaveNoticePlaceTest : public testing::TestWithParam<Vec2Int> {
 protected:
  /// What the notice hides that it must not: the buttons, each one that a tap reaches or would
  /// reach but for the notice, and the titles.
  struct Look {
    std::vector<std::string> hidden;
    int buttons = 0;
  };

  static Look LookAt(const WidgetInfo& notice) {
    const Vec2 screen(Screen::size());
    Look look;
    for (const WidgetInfo& widget : VisibleWidgets()) {
      const Vec2 size = widget.rect.size();
      // The areas that take a touch anywhere lie under everything.
      if (widget.name == notice.name || size.x * size.y > screen.x * screen.y / 4) continue;
      const GameObject* target = PressTargetAt(widget.rect.center());
      const bool isButton = widget.tappable || (widget.pressable && target != nullptr &&
                                                target->name() == notice.name);
      if (!isButton && !kTitles.contains(widget.name)) continue;
      look.buttons += isButton ? 1 : 0;
      const Rect common = widget.rect.Intersection(notice.rect);
      if ((common.size().x >= 1 && common.size().y >= 1) || (isButton && !widget.tappable)) {
        look.hidden.push_back(fmt::format("'{}' (\"{}\")", widget.name, widget.text));
      }
    }
    return look;
  }

  /// In every frame while the screen settles, the notice is up and hides no button or title.
  void ExpectClearOfAll(const std::string& where) {
    SCOPED_TRACE(where);
    constexpr int kSettling = 36;
    for (int frame = 0; frame < kSettling; ++frame) {
      driver->Step();
      const auto notice = FindWidget("save-notice");
      ASSERT_TRUE(notice) << "frame " << frame;
      const Look look = LookAt(*notice);
      ASSERT_THAT(look.hidden, IsEmpty()) << "frame " << frame;
      if (frame + 1 == kSettling) {
        EXPECT_GT(look.buttons, 0);
        EXPECT_EQ(notice->text, "Your progress can't be saved: the disk is full.");
      }
    }
  }

  void ClimbUntil(std::string_view widget) {
    StartPlaying(*driver);
    driver->Stick({0, 1});
    ASSERT_TRUE(driver->StepUntil([widget] { return Driver::Sees(widget); })) << widget;
    driver->StickOff();
    driver->WaitFor(widget);
  }

  void TapAndReachMenu(std::string_view widget) {
    driver->Tap(widget);
    ReachMenu(*driver);
  }

  TempFolder folder;
  std::optional<FullDisk> disk;
  std::optional<Driver> driver;
};

TEST_P(SaveNoticePlaceTest, LeavesEveryButtonAndTitleOfEachScreenInSightAndTappable) {
  const std::string level = folder.Write("shaft.tmx", Shaft(false));
  driver.emplace(playtest::DriverSettings{
      .dataFolder = folder.path(), .size = GetParam(), .levelFile = level});
  // Once the game has taken its folder, so that only the saves fail.
  disk.emplace();
  ReachMenu(*driver);
  ExpectClearOfAll("menu");
  driver->Tap("settings");
  ExpectClearOfAll("settings");
  driver->Tap("sound-on");
  EXPECT_TRUE(Driver::CanTap("sound-off")) << "The tap beside the notice switched the sound off";
  driver->Tap("settings");

  ClimbUntil("next");
  ExpectClearOfAll("win");
  driver->Tap("next");
  driver->WaitFor("later");
  ExpectClearOfAll("rate-us");
  TapAndReachMenu("later");

  driver->Tap("shop");
  driver->WaitFor("exit");
  ExpectClearOfAll("shop");
  TapAndReachMenu("exit");

  StartPlaying(*driver);
  driver->WaitFor("skip");
  ExpectClearOfAll("play");
  driver->Tap("skip");
  driver->WaitFor("ad-close", 1);
  ExpectClearOfAll("skip-offer");
  WatchVideo(*driver);
  ReachMenu(*driver);

  disk.reset();
  folder.Write("shaft.tmx", Shaft(true));
  driver->Restart();
  disk.emplace();
  Driver::Console("GetHands", "1");  // A change that cannot be saved.
  ClimbUntil("retry");
  ExpectClearOfAll("lose");
  driver->Tap("retry");

  playtest::EnterFactory(*driver);
  ExpectClearOfAll("factory");
  Driver::Console("GetMoney", "500");
  playtest::OpenUpgrades(*driver);
  ExpectClearOfAll("upgrades");
  const int money = Driver::state().money;
  driver->Tap("upgrade-PlayerCapacity");
  EXPECT_LT(Driver::state().money, money) << "The first row's upgrade was bought";
  EXPECT_TRUE(Driver::Sees("save-notice"));
}

INSTANTIATE_TEST_SUITE_P(Screens, SaveNoticePlaceTest, testing::ValuesIn(kSizes), SizeName);

}  // namespace
}  // namespace clamber
