/*
 * Builds a page where button presses go to two components on the canvas: one asks for ads and
 * sends events, the other reports a level's start, win and loss. The typed text reaches the first
 * through its config, so the input field is made before it.
 */
#include "examples/apps/example_progress.h"
#include "examples/apps/example_script.h"
#include "examples/scenes/page.h"
#include "examples/scenes/scenes.h"

namespace clamber::examples {
namespace {

using namespace theme;

InputField& AddEventName(const Page& page) {
  GameObject& box =
      AddImage(page.canvas, "event-name", Anchored(anchor::kTop, {0, -204}, {496, 60}),
               {.color = kPaper, .radius = 18})
          .gameObject();
  Label& label = AddLabel(box, "typed", Stretched(18, 0, 18, 0),
                          {.size = 26, .color = kInk, .align = anchor::kLeft});
  return box.Add<InputField>({.label = label, .text = "MyEvent"});
}

}  // namespace

void BuildAdsScene() {
  const Page page = AddPage();
  AddBackButton(page);
  auto& script = page.canvas.Add<ExampleScript>({.inputField = AddEventName(page)});
  auto& progress = page.canvas.Add<ExampleProgress>();
  page.canvas.Add<ScriptExample>();

  GameObject& grid = AddButtonGrid(page, 256);
  // The handlers run after this function has returned. What they capture are references to
  // components on the canvas; a plain local must not be captured this way.
  AddGridButton(grid, "send-event", {kBlue, Icon::Trend, "Send event"},
                [&] { script.SendEvent(); });
  // This overload is static and sends a completed progress event under a fixed name, while the
  // button above sends a custom event named by the field.
  AddGridButton(grid, "send-progress", {kBlue, Icon::Flag, "Send progress"},
                [] { ExampleScript::SendEvent("Tutorial"); });
  AddGridButton(grid, "show-banner", {kPurple, Icon::ArrowUp, "Show banner"},
                [&] { script.ShowBanner(); });
  AddGridButton(grid, "hide-banner", {kPurple, Icon::ArrowDown, "Hide banner"},
                [&] { script.HideBanner(); });
  AddGridButton(grid, "interstitial", {kGreen, Icon::Timer, "Interstitial"},
                [&] { script.ShowInterstitial(); });
  AddGridButton(grid, "video", {kGreen, Icon::Video, "Video"}, [&] { script.ShowRewardedVideo(); });
  AddGridButton(grid, "win", {kOrange, Icon::Trophy, "Win level"}, [&] { progress.MakeWin(); });
  AddGridButton(grid, "lose", {kOrange, Icon::Sad, "Lose level"}, [&] { progress.MakeLose(); });
  AddGridButton(grid, "start", {kOrange, Icon::Play, "Start level"}, [&] { progress.MakeStart(); });
}

}  // namespace clamber::examples
