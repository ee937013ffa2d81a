/*
 * AddSkinCard builds a card as a stack of three full-size plates and hands ShopItemUI the parts it
 * needs to show a skin as locked, owned or selected. The video count and the flash hang on the
 * card itself, after the plates, so they lie over whichever plate shows. Portraits and count are
 * left empty here, to be filled through ShopItemUI.
 */
#include "content/shop/skin_card.h"

#include "content/ui/buttons.h"
#include "shell/shop/shop_item_ui.h"

namespace clamber {
namespace {

using namespace theme;

constexpr float kRadius = 24;
// In the shop's square cells of 138 this leaves 9 on each side, of which the plate's border takes
// 5.
constexpr Vec2 kPortrait{120, 120};

struct Look {
  GameObject& plate;
  Image& portrait;
};

Look AddLook(GameObject& card, const char* name, Color fill, Color rim) {
  GameObject& plate = AddImage(card, name, Stretched(),
                               {.color = fill,
                                .radius = kRadius,
                                .bottomTint = kWhite.Darker(0.03F),
                                .border = 5,
                                .borderColor = rim})
                          .gameObject();
  return {plate, AddSprite(plate, Centered(kPortrait), {})};
}

// The seal is a child of the plate, so it comes and goes with that look. Its centre is 25 in from
// the top and right edges, which puts the disc between 10 and 40.
void AddSeal(GameObject& plate, Icon icon, Color color) {
  GameObject& disc = AddImage(plate, "seal", Anchored(anchor::kTopRight, {-25, -25}, {30, 30}),
                              {.color = color, .radius = kRound})
                         .gameObject();
  AddSprite(disc, Stretched(5), Sprite::Of(icon));
}

Label& AddVideoCount(GameObject& card) {
  GameObject& pill =
      AddImage(card, "videos", Anchored(anchor::kBottom, {0, 26}, {104, 36}),
               {.color = kGreen, .radius = kRound, .border = 3, .borderColor = kWhite})
          .gameObject();
  AddSprite(pill, Anchored(anchor::kLeft, {22, 0}, {26, 26}), Sprite::Of(Icon::Video));
  // The icon ends at 22 + 13 = 35, so the number's space starts at 36.
  return AddLabel(pill, "count", Stretched(36, 0, 10, 0),
                  {.size = 23, .outline = 1.6F, .outlineColor = kGreen.Darker(0.35F)});
}

}  // namespace

void AddSkinCard(GameObject& grid) {
  GameObject& card = AddImage(grid, "card", Stretched(), {.color = kClear}).gameObject();
  const Look locked = AddLook(card, "locked", kWell.Darker(0.03F), kWell);
  AddSeal(locked.plate, Icon::Lock, kMuted);
  const Look owned = AddLook(card, "owned", kWhite, kWell);
  const Look selected = AddLook(card, "selected", kGreen.Lighter(0.88F), kGreen);
  AddSeal(selected.plate, Icon::Check, kGreen);
  Label& videos = AddVideoCount(card);
  // It reaches 2 beyond the card on each side, and its radius is larger by the same 2, so that its
  // corners run parallel to the plate's.
  Image& flash = AddImage(card, "flash", Stretched(-2),
                          {.radius = kRadius + 2,
                           .border = 9,
                           .borderColor = kYellow,
                           .shadow = {.color = kYellow.WithAlpha(0.3F), .blur = 12},
                           .hollow = true});

  // The pill is found as the parent of its label, so the label must stay a direct child of it.
  auto& item = card.Add<ShopItemUI>({.lockedGO = locked.plate,
                                     .unlockedGO = owned.plate,
                                     .selectedGO = selected.plate,
                                     .iconLocked = locked.portrait,
                                     .iconUnlocked = owned.portrait,
                                     .iconSelected = selected.portrait,
                                     .unlockGO = videos.gameObject().parent(),
                                     .adNeedText = videos,
                                     .unlockFX = flash});
  // The show of a random unlock starts behind the video's end card, where game time stands still.
  auto& button = card.Add<BlobButton>(
      {.maxScale = 1.13F, .pressedScale = 1.06F, .unscaledTime = true, .uniformScale = true});
  OnClick(button, item, &ShopItemUI::ButtonClick);
  card.SetActive(false);
}

}  // namespace clamber
