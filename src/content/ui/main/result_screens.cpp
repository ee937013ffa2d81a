/*
 * Builds the win, lose and rating dialogs, each on an inactive widget of its own. Every builder
 * starts from AddHiddenScreen, adds its panel component, lays out the dialog and binds the main
 * buttons to methods of that panel. The rating dialog differs: its stars and its "later" button
 * are handed over through the panel's config and get no listener here.
 */
#include "content/ui/main/result_screens.h"

#include <utility>

#include "content/ui/buttons.h"
#include "content/ui/coin_counter.h"
#include "content/ui/idle_motion.h"
#include "platform/ui/button.h"
#include "shell/panels/panel_lose.h"
#include "shell/panels/panel_win.h"
#include "shell/panels/rate_us_panel.h"

namespace clamber {
namespace {

using namespace theme;

// Odd, so that one star stands exactly in the middle of the row.
constexpr int kStars = 5;

GameObject& AddHiddenScreen(GameObject& canvas, std::string name) {
  GameObject& screen = AddWidget(canvas, std::move(name));
  screen.SetActive(false);
  // The dimmer goes in before the dialog that a builder adds later, so it comes first among the
  // children.
  AddDimmer(screen);
  return screen;
}

void AddPrize(GameObject& dialog) {
  // Has to stay even: long and short rays alternate by index, and an odd count would put two long
  // ones side by side where the ring closes.
  constexpr int kRays = 12;
  GameObject& prize = AddWidget(dialog, "prize", Anchored(anchor::kTop, {0, -178}, {}));
  // The rays have a parent of their own, so the spin and the swell leave the halo, the doll and
  // the "+1" alone.
  GameObject& rays = AddWidget(prize, "rays");
  rays.Add<IdleMotion>({.swell = 0.03F, .spin = -20});
  for (int i = 0; i < kRays; ++i) {
    GameObject& spoke = AddWidget(rays, "spoke");
    // The spoke is turned, not the ray, so that the ray's offset along y always points outwards.
    // Twelve rays are 360 / 12 = 30 degrees apart, and i = 3 gives 90.
    spoke.SetLocalRotation(AngleAxis(360.0F * static_cast<float>(i) / kRays, kForward));
    // Half the length is added to the ray's centre, so both kinds begin 98 units out, 10 beyond
    // the halo's radius of 88. A long ray ends at 98 + 30 = 128 and a short one at 98 + 18 = 116.
    const float length = i % 2 == 0 ? 30 : 18;
    AddImage(spoke, "ray", Centered({13, length}, {0, 98 + length / 2}),
             {.color = kYellow, .radius = kRound});
  }
  AddImage(prize, "halo", Centered({176, 176}), {.color = kBlue.Lighter(0.68F), .radius = kRound});
  AddSprite(prize, Centered({148, 148}), DollSprite())
      .gameObject()
      .Add<IdleMotion>({.period = 1.6F, .rock = 7});
  AddTitle(prize, "reward", Centered({100, 64}, {82, -66}), "+1", 52);
}

}  // namespace

Panel& AddWinScreen(GameObject& canvas) {
  GameObject& screen = AddHiddenScreen(canvas, "win-panel");
  AddCoinCounter(screen);
  // The counter is made while the config is being filled, so it exists before the panel that
  // refers to it.
  auto& panel = screen.Add<PanelWin>(
      {.dollsCount = AddCounter(screen, "dolls", CounterSlot(1), DollSprite())});

  GameObject& dialog = AddDialog(screen, "Level complete!", {440, 450}, kBlue);
  AddPrize(dialog);
  BlobButton& next = AddButton(dialog, "next", Anchored(anchor::kBottom, {0, 74}, kWideButton),
                               {kGreen, Icon::ArrowForward, "Next level"});
  next.config.alwaysPulse = true;
  next.config.pulseAmplitude = 0.05F;
  OnClick(next, panel, &PanelWin::NextLevel);
  return panel;
}

Panel& AddLoseScreen(GameObject& canvas) {
  GameObject& screen = AddHiddenScreen(canvas, "lose-panel");
  auto& panel = screen.Add<PanelLose>();
  GameObject& dialog = AddDialog(screen, "Level failed", {420, 424}, kRed);
  AddEmblem(dialog, {0, -124}, Sprite::Of(Icon::Sad, kOrange));

  GameObject& choices = AddButtonColumn(dialog, -200);
  OnClick(AddButton(choices, "retry", Centered(kWideButton), {kBlue, Icon::Restart, "Try again"}),
          panel, &PanelLose::ReloadScene);
  OnClick(AddButton(choices, "skip", Centered(kWideButton), {kGreen, Icon::Video, "Skip level"}),
          panel, &PanelLose::ButtonPress_SkipLevel);
  return panel;
}

Panel& AddRateUsScreen(GameObject& canvas, std::string storeUrl) {
  GameObject& screen = AddHiddenScreen(canvas, "rate-panel");
  auto& panel = screen.Add<RateUsPanel>(
      {.colorOn = kYellow, .colorOff = kWell, .storeUrl = std::move(storeUrl)});
  GameObject& dialog = AddDialog(screen, "Having fun?", {456, 436});
  AddParagraph(dialog, "question", Anchored(anchor::kTop, {0, -96}, {380, 70}),
               "Tap a star to tell us how you like Clamber.", 26);

  for (int i = 0; i < kStars; ++i) {
    // The integer division makes 5 / 2 = 2, so the factor runs from -2 to 2 and x from -156 to
    // 156. The step equals a star's width of 78, so neighbours touch without overlapping.
    const Vec2 position{78 * (i - kStars / 2), -186};
    // The colour is read back from the panel's config, so the stars start in exactly the colour
    // that the panel knows as off.
    Image& star = AddImage(dialog, "star-" + std::to_string(i + 1),
                           Anchored(anchor::kTop, position, {78, 78}),
                           {.color = panel.config.colorOff, .sprite = OutlinedIcon(Icon::Star)});
    // The stars are appended from left to right, so index 0 is the leftmost one, although the
    // object names count from 1.
    panel.config.starsInfo.emplace_back(star.gameObject().Add<Button>());
  }

  GameObject& choices = AddButtonColumn(dialog, -246);
  OnClick(AddButton(choices, "rate-now", Centered(kWideButton), {kGreen, Icon::Heart, "Rate now"}),
          panel, &RateUsPanel::RateNow);
  panel.config.later = AddTextButton(choices, "later", Centered(kWideButton), "Later");
  return panel;
}

}  // namespace clamber
