/*
 * Sends text commands to a running game and checks both the JSON replies and what the commands did
 * to the scene. `SetUp` launches the game with a start hook that builds a small canvas, so the
 * widgets and their places are known exactly. Touch and stick commands are followed by `step`
 * commands, which give the scene frames to act on them. All buttons add to one click counter,
 * which shows presses that should not have happened as well as those that should.
 */
#include "playtest/protocol.h"

#include <nlohmann/json.hpp>

#include "e2e/game_test.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "platform/services/app_metrics.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"

namespace clamber {
namespace {

using nlohmann::json;

/// The protocol on a scene of its own: a joystick all over, and three buttons on top of it.
class ProtocolTest : public GameTest {
 protected:
  void SetUp() override {
    playtest::DriverSettings settings;
    // At this rate 60 steps make 2 seconds, which the clock test counts on.
    settings.fps = 30;
    settings.start = [this](const GameOptions&) { Build(); };
    Launch(settings);
  }

  // Parsing throws on malformed JSON, so each reply sent through here is also checked for being
  // valid JSON.
  json Send(std::string_view line) { return json::parse(playtest::Answer(*game, line)); }
  bool Does(std::string_view line) { return Send(line).at("ok"); }

  int clicks = 0;
  Ref<Joystick> joystick;

 private:
  void Build() {
    GameObject& canvas = CreateObject("Canvas");
    canvas.Add<Canvas>();
    GameObject& area = AddWidget(canvas, "stick");
    area.Add<Image>();
    GameObject& base = AddWidget(area, "base", Centered({100, 100}));
    GameObject& handle = AddWidget(base, "handle", Centered({40, 40}));
    joystick = area.Add<Joystick>(
        {.base = base.Get<RectTransform>(), .handle = handle.Get<RectTransform>()});

    AddButton(canvas, "covered", 100);
    // Same place as "covered", but added later and therefore on top of it.
    AddButton(canvas, "front", 100);
    Button& disabled = AddButton(canvas, "disabled", 300);
    disabled.SetInteractable(false);
    disabled.gameObject().Add<CanvasGroup>({.alpha = 0.5F});
  }

  Button& AddButton(GameObject& canvas, const char* name, float x) {
    GameObject& object = AddWidget(canvas, name, Anchored(anchor::kTopLeft, {x, -50}, {80, 40}));
    object.Add<Image>();
    auto& button = object.Add<Button>();
    button.onClick.Listen(object, [this] { ++clicks; });
    return button;
  }
};

TEST_F(ProtocolTest, TheClocksMoveOnlyWhenTold) {
  const double start = Time::utcNow();
  EXPECT_TRUE(Does("step 60"));
  // Stray spaces and a trailing carriage return are accepted.
  EXPECT_TRUE(Does("  clock   -500.5\r"));
  EXPECT_EQ(Send("state")["frame"], 60);
  EXPECT_NEAR(Time::now(), 2, 1e-4);
  // `clock` shifts only the UTC time: 60 / 30 = 2 seconds from the steps, less 500.5. The game
  // time above stays at 2.
  EXPECT_NEAR(Time::utcNow(), start + 2 - 500.5, 1e-4);
  EXPECT_EQ(Send("stats")["frames"], 60);
  // Reading the stats starts a new count.
  EXPECT_EQ(Send("stats")["frames"], 0);
}

TEST_F(ProtocolTest, WidgetsAndTouchesCountFromTheTopLeft) {
  // The button is centred 100 from the left and 50 from the top, so its corner is at 100 - 80 / 2
  // = 60 and 50 - 40 / 2 = 30.
  const json front{{"name", "front"},
                   {"rect", {60, 30, 80, 40}},
                   {"text", ""},
                   {"tappable", true},
                   {"alpha", 1}};
  const json widgets = Send("ui")["widgets"];
  EXPECT_NE(std::find(widgets.begin(), widgets.end(), front), widgets.end()) << widgets;
  const auto disabled = std::find_if(widgets.begin(), widgets.end(), [](const json& widget) {
    return widget["name"] == "disabled";
  });
  ASSERT_NE(disabled, widgets.end()) << widgets;
  EXPECT_EQ((*disabled)["alpha"], 0.5) << "with the fade of its group";

  // The point is just inside the top left corner of "front". A press and a release, with a step
  // after each, make one click.
  for (const char* line : {"touch down 65 35", "step 1", "touch up", "step 1"}) Send(line);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ProtocolTest, TapsOnlyWhatAPlayerCould) {
  // One lies under another button, one is not interactable and one does not exist.
  for (const char* line : {"tap covered", "tap disabled", "tap missing"}) {
    EXPECT_FALSE(Does(line)) << line;
  }
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(Does("tap front"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ProtocolTest, HoldsTheJoystickUntilTheFingerIsNeededElsewhere) {
  // Three ways to end the hold, and the stick has to take hold again after each. The vector has
  // length 1, so the direction should match it unscaled.
  for (const char* release : {"stick off", "touch up", "tap front"}) {
    ASSERT_TRUE(Does("stick -0.6 0.8"));
    Send("step 2");
    EXPECT_LT(Distance(joystick->direction(), Vec2(-0.6F, 0.8F)), 0.01F);
    ASSERT_TRUE(Does(release));
    Send("step 3");
    EXPECT_FALSE(joystick->held()) << release;
  }
}

TEST_F(ProtocolTest, TheStickWaitsForWhatCoversItInsteadOfPressingThat) {
  GameObject& dialog = *Scenes::top().FindChild("front");
  // Stretched over the whole canvas, the button covers the joystick until it is deactivated.
  dialog.Get<RectTransform>().config = Stretched();
  Send("stick 1 0");
  Send("step 10");
  dialog.SetActive(false);
  Send("step 2");
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(joystick->direction().x, 0.99F);
}

TEST_F(ProtocolTest, FindsComponentsByTheirClassOrABase) {
  EXPECT_EQ(Send("find Joystick")["objects"],
            json::parse(R"([{"name":"stick","position":[0,0,0]}])"));
  // The joystick and the three buttons.
  EXPECT_EQ(Send("find IPointerHandler")["objects"].size(), 4);
  // Object names do not count, only classes.
  EXPECT_EQ(Send("find stick")["objects"], json::array());
}

TEST_F(ProtocolTest, HandsOverEachEventOnce) {
  SendAppMetric("hello", {{"b", 1}, {"a", "text"}});
  // Compared as raw text, since a parsed `json` object sorts its keys and would hide that "b"
  // comes before "a".
  EXPECT_EQ(playtest::Answer(*game, "events"),
            R"({"ok":true,"events":[{"sdk":"app-metrics","name":"hello",)"
            R"("params":{"b":1,"a":"text"}}]})");
  EXPECT_EQ(Send("events")["events"], json::array());
}

TEST_F(ProtocolTest, RefusesMalformedCommandsAndChangesNothing) {
  // Some are well formed but impossible: `stick 1 1` is longer than 1, `touch move` has no finger
  // down, and `clock 1e999` overflows a double.
  for (const char* line : {"",
                           "jump",
                           "\xFF\xFE",
                           "step",
                           "step -1",
                           "step 1.5",
                           "step 99999999999",
                           "step 1 2",
                           "touch",
                           "touch down 1",
                           "touch down nan 1",
                           "touch move 1 1",
                           "tap",
                           "stick 1 1",
                           "stick inf 0",
                           "stick off now",
                           "ui all",
                           "find",
                           "ads maybe",
                           "clock soon",
                           "clock 1e999",
                           "console",
                           "console Missing 1",
                           "shot",
                           "shot /no/such/folder/a.png"}) {
    const json reply = Send(line);
    EXPECT_EQ(reply["ok"], false) << line;
    EXPECT_NE(reply.value("error", ""), "") << line;
  }
  // Not even the valid start of `step 1 2` was carried out.
  EXPECT_EQ(Send("state")["frame"], 0);
}

}  // namespace
}  // namespace clamber
