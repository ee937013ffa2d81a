/*
 * Assembles the main menu under one "menu" widget and wires it to PanelMenu. The panel is created
 * first, because the click handlers need it, and its config is then filled in as the strip and
 * tiles are made. A press on a tile calls a PanelMenu method, while a press on the free area
 * starts the game.
 */
#include "content/ui/main/menu_screen.h"

#include <fmt/core.h>

#include "common/player_data.h"
#include "content/ui/buttons.h"
#include "content/ui/coin_counter.h"
#include "content/ui/idle_motion.h"
#include "content/ui/main/level_strip.h"
#include "content/ui/main/settings_screen.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "shell/canvas/main_canvas_manager.h"

namespace clamber {
namespace {

using namespace theme;

constexpr Vec2 kTile{114, 112};

void AddTapToPlay(GameObject& screen, PanelMenu& menu) {
  GameObject& area = AddImage(screen, "play", Stretched(), {.color = kClear}).gameObject();
  // On the press, so that the same finger can go on to steer.
  area.Add<Button>({.clickOnPress = true}).onClick.Listen(menu, [&menu] { menu.StartGame(); });
  AddTitle(area, "prompt", Anchored(anchor::kBottom, {0, 240}, {440, 80}), "Tap to play", 56)
      .gameObject()
      .Add<IdleMotion>({.period = 1.4F, .swell = 0.045F});
}

BlobButton& AddTile(GameObject& row, std::string name, const ButtonLook& look) {
  return AddButton(row, std::move(name), Centered(kTile), look);
}

// Everything hangs on one child of the button, so the menu can switch ring and tag together, and
// they disappear with the button.
GameObject& AddFactoryHighlight(GameObject& button) {
  GameObject& highlight = AddWidget(button, "factory-highlight");
  AddImage(highlight, "ring", Stretched(-7),
           {.radius = 32, .border = 6, .borderColor = kYellow, .hollow = true})
      .gameObject()
      .Add<IdleMotion>({.period = 0.8F, .swell = 0.03F});
  GameObject& tag = AddImage(highlight, "tag", Anchored(anchor::kTop, {0, 34}, {104, 40}),
                             {.color = kRed, .radius = kRound, .border = 3, .borderColor = kWhite})
                        .gameObject();
  AddLabel(tag, "new", Stretched(), {.text = "NEW!", .size = 24});
  tag.Add<IdleMotion>({.period = 0.8F, .sway = {0, 5}});
  return highlight;
}

void AddTiles(GameObject& screen, PanelMenu& menu) {
  GameObject& row = AddWidget(screen, "tiles", Band(0, kTile.y, kMargin + 4));
  // Four columns take 4 * 114 + 3 * 13 = 495 units. Five tiles are made, but the factory and its
  // locked form go to the menu separately, as alternatives for one place.
  row.Add<GridLayout>({.columns = 4, .cellSize = kTile, .spacing = {13, 0}});

  BlobButton& shop = AddTile(row, "shop", {kPurple, Icon::Hanger, "Skins"});
  menu.config.shopButtonGO = OnClick(shop, menu, &PanelMenu::ButtonPress_ShowShop).gameObject();

  BlobButton& factory = AddTile(row, "factory", {kOrange, Icon::Factory, "Factory"});
  menu.config.factoryGO = OnClick(factory, menu, &PanelMenu::ButtonPress_ShowMeta).gameObject();
  menu.config.factoryTutorialGO = AddFactoryHighlight(factory.gameObject());

  BlobButton& locked =
      AddTile(row, "factory-locked",
              {kGrey, Icon::Factory, fmt::format("Level {}", PlayerData::kFactoryLevel)});
  // This tile only tells the level needed: it takes no input and has no click handler.
  locked.config.enableInputs = false;
  AddBadge(locked.gameObject(), Icon::Lock, kInk);
  menu.config.factoryDisabledGO = locked.gameObject();

  BlobButton& skip = AddTile(row, "skip", {kGreen, Icon::Skip, "Skip"});
  AddVideoBadge(OnClick(skip, menu, &PanelMenu::ButtonPress_SkipLevel).gameObject());

  // The icon given here is replaced below, but it must not be None: AddButton would then create no
  // "icon" to find and leave no room for one above the caption.
  BlobButton& coins =
      AddTile(row, "get-coins", {kGreen, Icon::Add, fmt::format("+{}", PanelMenu::kVideoCoins)});
  coins.gameObject().FindChild("icon")->Get<Image>().SetSprite(CoinSprite());
  AddVideoBadge(OnClick(coins, menu, &PanelMenu::ButtonPress_GetCoins).gameObject());
}

}  // namespace

PanelMenu& AddMenuScreen(MainCanvasManager& canvas, Ref<GameObject> shopGO) {
  GameObject& screen = AddWidget(canvas.gameObject(), "menu");
  auto& menu = screen.Add<PanelMenu>({.mainCanvasManager = canvas, .shopGO = shopGO});
  // Comes first because it fills the screen: the strip, tiles and settings added afterwards lie
  // over it, so their presses do not start the game.
  AddTapToPlay(screen, menu);
  menu.config.levelsProgress = AddLevelStrip(screen);
  AddTiles(screen, menu);
  AddCoinCounter(screen);
  AddSettings(screen);
  return menu;
}

}  // namespace clamber
