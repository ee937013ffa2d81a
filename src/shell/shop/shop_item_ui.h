// One card of the shop. It shows whatever the record says of its skin, and a tap does the next
// thing: a video towards a locked skin, selecting an owned one, or leaving the shop in the selected
// one. Its object also carries a BlobButton.
#pragma once

#include "platform/scene/component.h"

namespace clamber {

class Image;
class Label;
class ShopItemSO;

class ShopItemUI final : public Component {
 public:
  enum class State { None, Locked, Unlocked, Selected };

  struct Config {
    Ref<GameObject> lockedGO;
    Ref<GameObject> unlockedGO;
    Ref<GameObject> selectedGO;
    Ref<Image> iconLocked;
    Ref<Image> iconUnlocked;
    Ref<Image> iconSelected;
    Ref<GameObject> unlockGO;  ///< The badge of a skin that is won by videos,
    Ref<Label> adNeedText;     ///< which reads "1/3".
    Ref<Image> unlockFX;
  } config;

  [[nodiscard]] Ref<ShopItemSO> shopItem() const { return _shopItem; }
  [[nodiscard]] State currentState() const { return _currentState; }

  /// Shows that skin, and names the card after it. A `concealed` skin looks locked until Reveal.
  void SetContent(Ref<ShopItemSO> shopItem, bool concealed);
  void Conceal() { _concealed = true; }
  void Reveal();

  void Jump() const;
  void ButtonClick();

 private:
  void OnEnable() override;
  void OnUpdate() override;

  [[nodiscard]] State NeedState() const;
  void SwitchState();
  void RequestVideo();
  void ShowUnlockFX();
  Routine UnlockFXShowRoutine();

  Ref<ShopItemSO> _shopItem;
  State _currentState = State::None;
  bool _concealed = false;
  Ref<ShopItemSO> _afterReward;  ///< The skin whose video has just been watched.
  RoutineHandle _flash;
};

}  // namespace clamber
