// The skin shop: three tabs over one pool of cards, and the buttons that unlock a random skin.
//
// A random unlock is decided and saved the moment it is paid for. The jumping from card to card
// that follows is only a show, so leaving or changing tab in the middle of it loses nothing.
#pragma once

#include <array>
#include <vector>

#include "common/shop/shop_manager.h"
#include "common/ui/panel.h"

namespace clamber {

class Image;
class Label;
class ScrollView;
class ShopItemUI;

class ShopPanel final : public Panel {
 public:
  static constexpr int kVideoCoins = 10;

  struct Config {
    /// Its content has a GridLayout, and as children at least as many cards as the largest tab
    /// needs.
    Ref<ScrollView> partsScroll;
    std::array<Ref<GameObject>, kShopItemTypeNames.size()> tabSelectedGOs;
    Ref<GameObject> rewardForCoinsButtonGO;
    Ref<GameObject> unlockForCoinsButtonGO;
    Ref<GameObject> unlockForRewardButtonGO;
    Ref<GameObject> watchTextGO;  ///< Says that the tab's skins are won by videos.
    Ref<Label> coinsNeedText;
    Ref<Image> coinsUnlockImage;  ///< Tinted by whether the price can be paid.
    Color unlockReadyColor;
    Color unlockNoneColor;
  } config;

  void OnButtonClick_ShowType(ShopItemType type) { FillPartSelector(type); }
  void OnButtonClick_UnlockRandomForCoins();
  void OnButtonClick_UnlockRandomForReward();
  void OnButtonClick_GetCoins();
  void OnButtonClick_Exit();

 private:
  void OnEnable() override;
  void OnUpdate() override;

  void ShowPartsPanel() const;
  /// Does nothing for the tab that is shown. A new fill replaces a running one.
  void FillPartSelector(ShopItemType type);
  Routine FillParts(ShopItemType type);
  void SetColumns(int columns) const;
  void UpdateButtons();

  void UnlockRandomForReward(ShopItemType type);
  void StartShow(ShopManager::Items candidates, Ref<ShopItemSO> prize);
  Routine UnlockRandomItem(ShopManager::Items candidates);
  void RevealPrize();
  /// Null while another tab is shown.
  [[nodiscard]] ShopItemUI* CardOf(Ref<ShopItemSO> skin) const;

  ShopItemType _selectedTabType = ShopItemType::None;  ///< None while a fill runs.
  std::vector<Ref<ShopItemUI>> _visibleItems;
  RoutineHandle _fill;

  RoutineHandle _show;     ///< No other unlock can be asked for while it runs.
  Ref<ShopItemSO> _prize;  ///< Owned already, but not yet revealed.

  bool _afterRewardCoins = false;
  ShopItemType _afterRewardUnlock = ShopItemType::None;  ///< The tab that the video was for.
};

}  // namespace clamber
