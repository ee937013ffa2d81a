/*
 * AddShopScreen builds the shop's widget tree in code and wires it to one ShopPanel. The panel is
 * made first, because the helpers that add tabs, cards and buttons bind clicks to its methods and
 * store in its config the objects it has to switch or recolour. The cards are built once, as a
 * pool sized from PlayerData::shopManager, which must therefore be set beforehand.
 */
#include "content/shop/shop_screen.h"

#include <algorithm>

#include <fmt/core.h>

#include "common/player_data.h"
#include "content/shop/skin_card.h"
#include "content/ui/buttons.h"
#include "content/ui/coin_counter.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/scroll_view.h"
#include "shell/shop/shop_panel.h"

namespace clamber {
namespace {

using namespace theme;

// The sheet, from the bottom up.
constexpr Vec2 kSheetSize{540, 476};
// Heights count from the sheet's bottom edge and keep the bands just clear of one another: buttons
// 74 high round 52 fill 15 to 89, cards 94 to 402, tabs 52 high round 432 fill 406 to 458.
constexpr float kButtonRow = 52;  // Its centre line.
constexpr float kCardsBottom = 94;
constexpr float kCardsTop = 402;
constexpr float kTabRow = 432;

constexpr Vec2 kActionButton{244, 74};
constexpr float kCardHeight = 138;
constexpr float kCardGap = 12;

struct Tab {
  ShopItemType type;
  const char* widget;
  Color color;
};
// The order matters: AddTabs uses an entry's index for its name in kShopItemTypeNames and its
// place in tabSelectedGOs too.
constexpr std::array kTabs{Tab{ShopItemType::Common, "tab-common", kBlue},
                           Tab{ShopItemType::Rare, "tab-rare", kOrange},
                           Tab{ShopItemType::Epic, "tab-epic", kPink}};

GameObject& AddSheet(GameObject& screen) {
  // Its paper runs on below the screen, so that only the top corners are seen to be round.
  constexpr float kOverhang = 200;
  GameObject& sheet =
      AddWidget(screen, "sheet", Anchored(anchor::kBottom, {0, kSheetSize.y / 2}, kSheetSize));
  AddImage(sheet, "paper", Stretched(0, -kOverhang, 0, 0),
           {.color = kPaper,
            .radius = 36,
            .shadow = {.color = kInk.WithAlpha(0.3F), .offset = {0, 2}, .blur = 18}});
  return sheet;
}

void AddTabs(GameObject& sheet, ShopPanel& panel) {
  constexpr Vec2 kSize{160, 52};
  for (std::size_t i = 0; i < kTabs.size(); ++i) {
    const Tab& tab = kTabs[i];
    const std::string title(kShopItemTypeNames[i]);
    // Index 1 sits in the middle: the centres are at -172, 0 and 172, so three tabs take 504 of
    // the sheet's 540. A fourth would run off to the right.
    const Vec2 place{(static_cast<float>(i) - 1) * (kSize.x + kCardGap), kTabRow};
    GameObject& pill = AddImage(sheet, tab.widget, Anchored(anchor::kBottom, place, kSize),
                                {.color = kWell, .radius = kRound})
                           .gameObject();
    AddLabel(pill, "caption", Stretched(), {.text = title, .size = 25, .color = kInk});
    pill.Add<BlobButton>().onClick.Listen(
        panel, [&panel, type = tab.type] { panel.OnButtonClick_ShowType(type); });

    // The lit look lies over the whole pill and hides the plain caption, hence a second caption
    // with the same title. Switching this one object changes the tab's look.
    GameObject& lit = AddImage(pill, "lit", Stretched(),
                               {.color = tab.color.Lighter(0.12F),
                                .radius = kRound,
                                .bottomTint = kWhite.Darker(0.1F)})
                          .gameObject();
    AddLabel(lit, "caption", Stretched(),
             {.text = title, .size = 26, .outline = 1.8F, .outlineColor = tab.color.Darker(0.3F)});
    panel.config.tabSelectedGOs[i] = lit;
  }
}

ScrollView& AddCards(GameObject& sheet) {
  // The window is wider than the cards, so that it does not clip one that jumps.
  GameObject& window =
      AddImage(sheet, "cards", Stretched(0, kCardsBottom, 0, kSheetSize.y - kCardsTop),
               {.color = kClear})
          .gameObject();
  Layout rows = Band(1, 0);
  rows.size.x = -2 * kMargin;
  GameObject& content = AddWidget(window, "rows", rows);
  // The padding is what two rows and the gap leave of the window: (402 - 94 - 12) / 2 - 138 = 10,
  // and 10 + 138 + 12 + 138 + 10 fills the 308 exactly. Cards higher than 148 would make it
  // negative.
  content.Add<GridLayout>({.cellSize = Vec2(kCardHeight),
                           .spacing = Vec2(kCardGap),
                           .padding = (kCardsTop - kCardsBottom - kCardGap) / 2 - kCardHeight});

  // The tabs share one set of cards, so it must be as large as the fullest type: with 6, 9 and 4
  // items, 9 cards are made. Each AddSkinCard call adds a child to `content`, which is what ends
  // the loop.
  std::size_t pool = 0;
  for (const Tab& tab : kTabs) {
    pool = std::max(pool, PlayerData::shopManager->ItemsOf(tab.type).size());
  }
  while (content.children().size() < pool) AddSkinCard(content);
  return window.Add<ScrollView>({.content = content.Get<RectTransform>()});
}

void AddActions(GameObject& sheet, ShopPanel& panel) {
  const auto slot = [](float side) {
    // `side` is -1 for left and 1 for right, which gives centres at -130 and 130 with 16 between
    // the buttons.
    return Anchored(anchor::kBottom, {side * (kActionButton.x + 16) / 2, kButtonRow},
                    kActionButton);
  };
  ShopPanel::Config& config = panel.config;

  const PriceButton buy = AddPriceButton(sheet, "unlock-coins", slot(-1), "Unlock", CoinSprite());
  config.unlockForCoinsButtonGO =
      OnClick(buy.button, panel, &ShopPanel::OnButtonClick_UnlockRandomForCoins).gameObject();
  config.coinsNeedText = buy.price;
  // A veil of paper makes the button pale while it is too dear.
  config.coinsUnlockImage =
      AddImage(*config.unlockForCoinsButtonGO, "veil", Stretched(), {.radius = 22});
  config.unlockReadyColor = kClear;
  config.unlockNoneColor = kPaper.WithAlpha(0.55F);

  BlobButton& video = AddButton(sheet, "unlock-video", slot(1), {kGreen, Icon::Video, "Unlock"});
  config.unlockForRewardButtonGO =
      OnClick(video, panel, &ShopPanel::OnButtonClick_UnlockRandomForReward).gameObject();

  // It has the same slot as the button above, so the two must not show together. The text below
  // spans both slots.
  BlobButton& coins =
      AddButton(sheet, "get-coins", slot(1),
                {kGreen, Icon::Video, fmt::format("+{} coins", ShopPanel::kVideoCoins)});
  config.rewardForCoinsButtonGO =
      OnClick(coins, panel, &ShopPanel::OnButtonClick_GetCoins).gameObject();

  config.watchTextGO =
      AddLabel(sheet, "watch-text", Anchored(anchor::kBottom, {0, kButtonRow}, {480, 70}),
               {.text = "Tap a skin and watch videos\nto unlock it", .size = 24, .color = kMuted})
          .gameObject();
}

}  // namespace

ShopPanel& AddShopScreen(GameObject& canvas) {
  // Clear, but no touch gets through it to the level.
  GameObject& screen =
      AddImage(canvas, "shop-screen", Stretched(), {.color = kClear, .raycastTarget = true})
          .gameObject();
  auto& panel = screen.Add<ShopPanel>();

  GameObject& sheet = AddSheet(screen);
  AddTabs(sheet, panel);
  panel.config.partsScroll = AddCards(sheet);
  AddActions(sheet, panel);

  OnClick(AddCornerButton(screen, "exit", Icon::ArrowBack), panel, &ShopPanel::OnButtonClick_Exit);
  AddCoinCounter(screen);
  screen.SetActive(false);
  return panel;
}

}  // namespace clamber
