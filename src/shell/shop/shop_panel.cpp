/*
 * Runs the shop page: fills the cards of a tab, sets the buttons to suit it, and stages random
 * unlocks. An unlock paid with coins goes straight from the button to ShopManager and on to
 * StartShow; a video's callback only leaves a flag, which OnUpdate carries out. `_selectedTabType`
 * is None during a fill, which hides the buttons and lets any tab be chosen. `_prize` keeps the
 * won skin's card looking locked until RevealPrize.
 */
#include "shell/shop/shop_panel.h"

#include "apps/ads/ads_facade.h"
#include "common/player_data.h"
#include "engine/coins/coins.h"
#include "platform/core/random.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "shell/canvas/main_canvas_manager.h"
#include "shell/shop/shop_item_ui.h"

namespace clamber {
namespace {

using enum ShopItemType;

constexpr int kCommonColumns = 3;
constexpr int kOtherColumns = 2;
constexpr float kCardInterval = 0.05F;  // Seconds between two cards of a fill.

constexpr int kJumps = 7;
constexpr float kPauseGrowth = 0.1F;  // Seconds by which each pause outlasts the one before.

ShopManager& Shop() { return *PlayerData::shopManager; }

bool HasPrice(ShopItemType type) { return type == Common || type == Rare; }

// `skins` must not be empty, which the callers check first. The upper bound is exclusive: three
// skins give 0, 1 or 2.
Ref<ShopItemSO> AnyOf(const ShopManager::Items& skins) {
  return skins[Random::Range(0, static_cast<int>(skins.size()))];
}

}  // namespace

void ShopPanel::OnEnable() {
  _prize = nullptr;
  ShowPartsPanel();
  // Forgetting the tab gets past the check in FillPartSelector, so the same tab is filled afresh.
  // If the last fill never finished, this reads None and Common opens.
  const ShopItemType last = std::exchange(_selectedTabType, None);
  FillPartSelector(last == None ? Common : last);
}

void ShopPanel::OnUpdate() {
  // If both rewards are waiting, the coins go first and the unlock follows at the next update.
  if (std::exchange(_afterRewardCoins, false)) {
    Coins().AddCoins(kVideoCoins);
    UpdateButtons();
  } else if (_afterRewardUnlock != None) {
    UnlockRandomForReward(std::exchange(_afterRewardUnlock, None));
  }
}

void ShopPanel::ShowPartsPanel() const { config.partsScroll->gameObject().SetActive(true); }

void ShopPanel::FillPartSelector(ShopItemType type) {
  if (type == _selectedTabType) return;
  for (std::size_t tab = 0; tab < config.tabSelectedGOs.size(); ++tab) {
    config.tabSelectedGOs[tab]->SetActive(static_cast<ShopItemType>(tab) == type);
  }
  // The old fill would go on adding cards to the `_visibleItems` that the new one has cleared.
  _fill.Stop();
  _fill = StartRoutine(FillParts(type));
}

Routine ShopPanel::FillParts(ShopItemType type) {
  _selectedTabType = None;
  _visibleItems.clear();
  UpdateButtons();
  const auto cards = config.partsScroll->content().FindAllInChildren<ShopItemUI>(Inactive::Include);
  const ShopManager::Items skins = Shop().ItemsOf(type);
  if (cards.size() < skins.size()) throw InvalidOperationError("The shop has too few cards");
  for (const Ref<ShopItemUI>& card : cards) card->gameObject().SetActive(false);
  SetColumns(type == Common ? kCommonColumns : kOtherColumns);
  config.partsScroll->SetOffset(0);
  co_await EndOfFrame();

  for (const Ref<ShopItemSO>& skin : skins) {
    ShopItemUI& card = *_visibleItems.emplace_back(cards[_visibleItems.size()]);
    card.gameObject().SetActive(true);
    // A prize whose show is still running has to look locked on a tab filled meanwhile.
    card.SetContent(skin, skin == _prize);
    card.Jump();
    co_await RealSeconds(kCardInterval);
  }
  _selectedTabType = type;
  UpdateButtons();
}

// The cards share the width of the content, however many stand in a row.
void ShopPanel::SetColumns(int columns) const {
  auto& grid = config.partsScroll->content().Get<GridLayout>();
  const float width = config.partsScroll->config.content->size().x + grid.config.spacing.x;
  grid.SetColumns(columns);
  // The cells and the gaps between them fill the width exactly. With a content of 620, gaps of 10
  // and 3 columns: 630 / 3 - 10 = 200, and 3 * 200 + 2 * 10 = 620.
  grid.config.cellSize.x = width / static_cast<float>(columns) - grid.config.spacing.x;
}

void ShopPanel::UpdateButtons() {
  const ShopItemType tab = _selectedTabType;
  const bool anyLocked = !Shop().CandidatesOf(tab).empty();
  config.unlockForCoinsButtonGO->SetActive(anyLocked && HasPrice(tab));
  config.unlockForRewardButtonGO->SetActive(anyLocked && tab == Common);
  config.rewardForCoinsButtonGO->SetActive(anyLocked && tab == Rare);
  config.watchTextGO->SetActive(tab == Epic);
  if (!HasPrice(tab)) return;

  const int price = Shop().PriceOf(tab);
  config.coinsNeedText->SetText(price);
  config.coinsUnlockImage->SetColor(Coins().totalCoins() >= price ? config.unlockReadyColor
                                                                  : config.unlockNoneColor);
}

void ShopPanel::OnButtonClick_UnlockRandomForCoins() {
  if (_show.running() || !HasPrice(_selectedTabType)) return;
  ShopManager::Items candidates = Shop().CandidatesOf(_selectedTabType);
  if (candidates.empty()) return;
  const Ref<ShopItemSO> prize = AnyOf(candidates);
  if (Shop().Buy(*prize, Coins())) StartShow(std::move(candidates), prize);
}

void ShopPanel::OnButtonClick_UnlockRandomForReward() {
  if (_show.running()) return;
  apps::ADSManager::ShowRewardedVideo(apps::RewardType::UnlockRandomSkin, *this,
                                      [this, tab = _selectedTabType] { _afterRewardUnlock = tab; });
}

void ShopPanel::OnButtonClick_GetCoins() {
  apps::ADSManager::ShowRewardedVideo(apps::RewardType::GetCoins, *this,
                                      [this] { _afterRewardCoins = true; });
}

void ShopPanel::OnButtonClick_Exit() { PlayerData::mainCanvasManager->ReloadScene(); }

void ShopPanel::UnlockRandomForReward(ShopItemType type) {
  ShopManager::Items candidates = Shop().CandidatesOf(type);
  // Asked again here, because the pool may have emptied since the tap.
  if (candidates.empty()) return;
  const Ref<ShopItemSO> prize = AnyOf(candidates);
  Shop().Unlock(prize->id());
  StartShow(std::move(candidates), prize);
}

void ShopPanel::StartShow(ShopManager::Items candidates, Ref<ShopItemSO> prize) {
  // A video's reward can arrive in the middle of a show that was paid for with coins.
  _show.Stop();
  // Otherwise `_prize` would be overwritten and the earlier card would stay concealed.
  if (_prize) RevealPrize();

  _prize = prize;
  // The skin is already owned, so without this its card would give it away at the next update.
  if (ShopItemUI* card = CardOf(prize)) card->Conceal();
  _show = StartRoutine(UnlockRandomItem(std::move(candidates)));
}

// Jumps on random candidates and ends on the prize. The pauses grow from 0.1 to 0.7 s, so the
// reveal comes after 2.1 s and the routine ends after 2.8 s; until then the buttons for a random
// unlock do nothing.
Routine ShopPanel::UnlockRandomItem(ShopManager::Items candidates) {
  for (int jump = 1; jump <= kJumps; ++jump) {
    const bool isLast = jump == kJumps;
    if (const ShopItemUI* card = CardOf(isLast ? _prize : AnyOf(candidates))) card->Jump();
    if (isLast) RevealPrize();
    co_await RealSeconds(kPauseGrowth * static_cast<float>(jump));
  }
}

void ShopPanel::RevealPrize() {
  if (ShopItemUI* card = CardOf(std::exchange(_prize, nullptr))) card->Reveal();
  // Takes in the coins and the skin that the unlock used up.
  UpdateButtons();
}

ShopItemUI* ShopPanel::CardOf(Ref<ShopItemSO> skin) const {
  for (const Ref<ShopItemUI>& card : _visibleItems) {
    if (card->shopItem() == skin) return card.get();
  }
  return nullptr;
}

}  // namespace clamber
