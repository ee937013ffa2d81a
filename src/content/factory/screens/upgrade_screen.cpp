/*
 * Builds the upgrade dialog and the recipe for its rows. The dialog is put together once and left
 * inactive, while the rows come from a callback that UpgradePanel is given along with the holder
 * to put them in. A row wires its labels, bar and two buttons into an UpgradeElement, which shares
 * the one StatsInfoContainer with the other rows.
 */
#include "content/factory/screens/factory_buttons.h"
#include "content/factory/screens/factory_screens.h"
#include "content/ui/modal_shade.h"
#include "factory/ads/reward_button.h"
#include "factory/stats/upgrade_element.h"
#include "factory/stats/upgrade_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/slider.h"

namespace clamber {
namespace {

using namespace theme;

constexpr Vec2 kDialogSize{500, 650};
constexpr Vec2 kRowSize{464, 132};
constexpr Vec2 kRowButton{140, 56};

/// In the column between the icon and the buttons.
Layout TextLine(float y, float height) { return Anchored(anchor::kLeft, {208, y}, {196, height}); }

// Expects a bare object, since it adds the RectTransform and Image itself. Across the 464 of a
// row, the tile takes 14 to 98, the text 110 to 306 and the buttons 314 to 454.
void BuildRow(GameObject& row, Ref<meta::StatsInfoContainer> statsInfo) {
  row.Add<RectTransform>(Centered(kRowSize));
  row.Add<Image>({.color = kWell, .radius = 24});

  GameObject& tile = AddImage(row, "tile", Anchored(anchor::kLeft, {56, 2}, {84, 84}),
                              {.color = kPurple.Lighter(0.15F),
                               .radius = 24,
                               .shadow = {.color = kPurple.Darker(0.25F), .offset = {0, -5}}})
                         .gameObject();

  // The holder is one button high, but its two buttons sit 30 above and below its middle: 56 high
  // each, they leave a gap of 4 and reach 58 of the row's 66 either way.
  GameObject& buttons = AddWidget(row, "buttons", Anchored(anchor::kRight, {-80, 0}, kRowButton));
  const PriceButton paid =
      AddPriceButton(buttons, "upgrade", Centered(kRowButton, {0, 30}), "", MoneySprite());
  // Icon and price share the 140 wide button: the icon takes -56 to -24 from its middle and the
  // price -20 to 58, so a longer price has to fit in 78.
  paid.currency.gameObject().Get<RectTransform>().config = Centered({32, 32}, {-40, 1});
  paid.price.gameObject().Get<RectTransform>().config = Centered({78, 40}, {19, 1});
  paid.price.config.size = 26;
  paid.price.config.align = anchor::kCenter;

  // `nextLevelValueText` is a child of the buttons' holder, so it disappears with them when the
  // holder is switched off. Its offset of -111 makes it end at 306, flush with the text column.
  // "MAX" is a child of the row instead and takes the holder's place.
  row.Add<meta::UpgradeElement>(
      {.statsInfoContainer = statsInfo,
       .icon = AddSprite(tile, Stretched(14), {}),
       .titleText = AddLabel(row, "stat-title", TextLine(36, 36),
                             {.size = 29, .color = kInk, .align = anchor::kLeft}),
       .currentValueText = AddLabel(row, "stat-value", TextLine(2, 28),
                                    {.size = 21, .color = kMuted, .align = anchor::kLeft}),
       .nextLevelValueText =
           AddLabel(buttons, "stat-next", Centered({66, 28}, {-111, 2}),
                    {.size = 21, .color = kGreen.Darker(0.2F), .align = anchor::kRight}),
       .levelProgressSlider = AddProgressBar(row, TextLine(-33, 24)),
       .maxLevelPlaceholder =
           AddTitle(row, "max", Anchored(anchor::kRight, {-80, 0}, kRowButton), "MAX", 38, kYellow)
               .gameObject(),
       .upgradeButtonsHolder = buttons,
       .upgradeButton = MakeSwitchable(paid.button, kYellow),
       .upgradeButtonByRewardAD =
           AddRewardButton(buttons, "upgrade-video", Centered(kRowButton, {0, -30}), "Free"),
       .upgradeButtonCostText = paid.price});
}

}  // namespace

meta::UpgradePanel& AddUpgradePanel(GameObject& canvas, meta::StatsInfoContainer& statsInfo,
                                    CanvasGroup& hud) {
  // Touches that miss the buttons reach the joystick, since walking away also closes the panel.
  GameObject& panel = AddDimmer(canvas, "Upgrade panel");
  panel.Get<Image>().config.raycastTarget = false;
  panel.Get<ModalShade>().config.behind = hud;
  panel.Get<Image>().SetAlpha(0.45F);

  GameObject& dialog = AddDialog(panel, "Upgrades", kDialogSize);
  // The dialog's board has to let touches through as well, or it would stop those that the dimmer
  // lets pass.
  dialog.Get<Image>().config.raycastTarget = false;
  GameObject& rows = AddWidget(dialog, "rows", Stretched(0, 0, 0, 62));
  // Four rows take 4 * 132 + 3 * 12 = 564 of the 588 left in the dialog; a fifth would need 708.
  rows.Add<GridLayout>({.columns = 1, .cellSize = kRowSize, .spacing = {0, 12}});
  // Its middle lies 62 below the dialog's edge, so the button hangs clear of the board by 24.
  BlobButton& close = AddButton(dialog, "close", Anchored(anchor::kBottom, {0, -62}, {220, 76}),
                                {.color = kBlue, .icon = Icon::Check, .text = "Done"});

  panel.SetActive(false);
  // The callback keeps its own Ref to the stats, as it is called after this function's arguments
  // are gone.
  return panel.Add<meta::UpgradePanel>(
      {.element = [info = Ref<meta::StatsInfoContainer>(statsInfo)](
                      GameObject& row) { BuildRow(row, info); },
       .elementHolder = rows,
       .closeButtons = {close.gameObject().Add<Button>()}});
}

}  // namespace clamber
