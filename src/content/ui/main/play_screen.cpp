/*
 * Builds the screen shown during a level and returns references to the parts that other code
 * needs. AddPlayScreen makes the inactive root and puts PanelPlay on it, then adds the joysticks,
 * hints, top row and revive offer as its children. The two helpers bind each button to a PanelPlay
 * method and store widgets in the panel's config, so the panel has to exist before either of them
 * runs.
 */
#include "content/ui/main/play_screen.h"

#include "content/ui/buttons.h"
#include "content/ui/coin_counter.h"
#include "content/ui/main/steering_hints.h"

namespace clamber {
namespace {

using namespace theme;

void AddReviveOffer(GameObject& screen, PanelPlay& panel) {
  GameObject& offer = AddWidget(screen, "revive-offer");
  // Switched off apart from the screen, so that activating the screen does not bring the offer up
  // with it.
  offer.SetActive(false);
  AddDimmer(offer);
  GameObject& dialog = AddDialog(offer, "Ouch!", {420, 494}, kRed);
  AddEmblem(dialog, {0, -124}, OutlinedIcon(Icon::HeartBroken, kRed));

  GameObject& choices = AddButtonColumn(dialog, -212);
  const PriceButton coins =
      AddPriceButton(choices, "revive-coins", Centered(kWideButton), "Revive", CoinSprite());
  OnClick(coins.button, panel, &PanelPlay::Press_Revive_Coins);
  OnClick(
      AddButton(choices, "revive-video", Centered(kWideButton), {kGreen, Icon::Video, "Revive"}),
      panel, &PanelPlay::Press_Revive_Reward);
  OnClick(AddTextButton(choices, "no-thanks", Centered(kWideButton), "No, thanks"), panel,
          &PanelPlay::LoseAndRestart);

  panel.config.reviveGO = offer;
  panel.config.coinsButtonGO = coins.button.gameObject();
  panel.config.textCoinsNeed = coins.price;
}

void AddTopRow(GameObject& screen, PanelPlay& panel) {
  OnClick(AddCornerButton(screen, "restart", Icon::Restart), panel, &PanelPlay::RestartLevel);
  // Giving up ends in the same LoseAndRestart as declining the revive; the plain restart button
  // takes RestartLevel instead.
  OnClick(AddCornerButton(screen, "give-up", Icon::Flag, kPurple, 1), panel,
          &PanelPlay::LoseAndRestart);
  panel.config.textLevel =
      AddTitle(screen, "level", Anchored(anchor::kTop, {0, -kTopRow + 2}, {200, 60}), "", 40);
  AddCoinCounter(screen);

  // The offset goes to the button's centre, so half its width joins the margin: -18 - 80 / 2 = -58
  // leaves the right edge 18 units from the screen's.
  BlobButton& skip =
      AddButton(screen, "skip",
                Anchored(anchor::kTopRight, {-kMargin - kSkipSize.x / 2, -kSkipRow}, kSkipSize),
                {kGreen, Icon::Skip, "Skip"});
  skip.config.jumpOnEnable = true;
  AddVideoBadge(OnClick(skip, panel, &PanelPlay::ButtonPress_SkipLevel).gameObject());
  panel.config.skipLevelGO = skip.gameObject();
}

}  // namespace

PlayScreen AddPlayScreen(GameObject& canvas) {
  GameObject& screen = AddWidget(canvas, "play-panel");
  screen.SetActive(false);
  // A braced list is evaluated from left to right, so the panel comes first and the children are
  // added in the order written here.
  const PlayScreen parts{.panel = screen.Add<PanelPlay>(),
                         .joystickFixed = AddJoystick(screen, JoystickKind::Fixed),
                         .joystickFloat = AddJoystick(screen, JoystickKind::Floating),
                         .tutorialPopup = AddTutorialPopup(screen),
                         .tutorialHand = AddTutorialHand(screen)};
  AddTopRow(screen, parts.panel);
  // A modal offer over all of it: its own buttons are the ways out.
  AddReviveOffer(screen, parts.panel);
  return parts;
}

}  // namespace clamber
