/*
 * Draws one shop card from the saved record and turns a tap into the next step for its skin.
 * Nobody tells the card of a change: OnUpdate compares the state that NeedState derives with the
 * one on screen and redraws on a difference, so selecting another card's skin updates this one
 * too. The callback of a video only notes the skin; the next OnUpdate counts it and starts the
 * flash.
 */
#include "shell/shop/shop_item_ui.h"

#include <cmath>

#include <fmt/core.h>

#include "apps/ads/ads_facade.h"
#include "apps/analytics/events_logger.h"
#include "common/player_data.h"
#include "common/shop/shop_manager.h"
#include "common/ui/blob_button.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/canvas/main_canvas_manager.h"

namespace clamber {
namespace {

constexpr float kFlashSeconds = 2.8F;  // It pulses once a second.

ShopManager& Shop() { return *PlayerData::shopManager; }

void ShowIcon(Image& image, const Sprite& icon) {
  if (icon) image.SetSprite(icon);
}

}  // namespace

void ShopItemUI::SetContent(Ref<ShopItemSO> shopItem, bool concealed) {
  _shopItem = shopItem;
  _concealed = concealed;
  gameObject().SetName(fmt::format("skin-{}", shopItem->id()));
  ShowIcon(*config.iconLocked, shopItem->config.iconLocked);
  ShowIcon(*config.iconUnlocked, shopItem->config.iconUnlocked);
  ShowIcon(*config.iconSelected, shopItem->config.iconUnlocked);
  SwitchState();
}

void ShopItemUI::Reveal() {
  _concealed = false;
  ShowUnlockFX();
}

void ShopItemUI::Jump() const { gameObject().Get<BlobButton>().Jump(); }

// Acts on the state last drawn. A locked skin that needs no videos, and so has no badge, ignores
// the tap.
void ShopItemUI::ButtonClick() {
  switch (_currentState) {
    case State::Locked:
      if (Shop().shopData().rewardNeed[_shopItem->id()] > 0) RequestVideo();
      break;
    case State::Unlocked:
      Shop().Select(_shopItem->id());
      break;
    case State::Selected:
      PlayerData::mainCanvasManager->ReloadScene();
      break;
    case State::None:
      break;
  }
}

void ShopItemUI::RequestVideo() {
  // The skin is captured at the tap, so a card that is refilled while the video plays still
  // credits the one asked for.
  apps::ADSManager::ShowRewardedVideo(
      apps::RewardType::UnlockSkin, *this, [this, skin = _shopItem] {
        apps::EventsLogger::CustomEvent(fmt::format("UnlockSkin_{}", skin->id()), 1);
        _afterReward = skin;
      });
}

void ShopItemUI::OnEnable() {
  // NeedState never returns None, so a card that has a skin is redrawn at its next update.
  _currentState = State::None;
  config.unlockFX->gameObject().SetActive(false);
}

void ShopItemUI::OnUpdate() {
  if (_afterReward) {
    Shop().CountVideo(std::exchange(_afterReward, nullptr)->id());
    SwitchState();
    ShowUnlockFX();
  } else if (_shopItem && NeedState() != _currentState) {
    SwitchState();
  }
}

ShopItemUI::State ShopItemUI::NeedState() const {
  const int id = _shopItem->id();
  // Concealment is asked first, since a prize is already owned while its show runs.
  if (_concealed || !Shop().IsUnlocked(id)) return State::Locked;
  return Shop().selectedItem() == id ? State::Selected : State::Unlocked;
}

void ShopItemUI::SwitchState() {
  _currentState = NeedState();
  config.lockedGO->SetActive(_currentState == State::Locked);
  config.unlockedGO->SetActive(_currentState == State::Unlocked);
  config.selectedGO->SetActive(_currentState == State::Selected);

  const int watched = Shop().shopData().rewardDone[_shopItem->id()];
  const int needed = Shop().shopData().rewardNeed[_shopItem->id()];
  config.unlockGO->SetActive(_currentState == State::Locked && needed > 0);
  config.adNeedText->SetText(fmt::format("{}/{}", watched, needed));
}

void ShopItemUI::ShowUnlockFX() {
  _flash.Stop();
  _flash = StartRoutine(UnlockFXShowRoutine());
}

Routine ShopItemUI::UnlockFXShowRoutine() {
  config.unlockFX->gameObject().SetActive(true);
  for (float time = 0; time < kFlashSeconds; time += Time::realDelta()) {
    // Maps the sine from -1..1 to 0..1: half at 0 s, full at 0.25 s, clear at 0.75 s. At 2.8 s it
    // is about 0.02, so the image goes away almost unseen.
    config.unlockFX->SetAlpha((std::sin(2 * kPi * time) + 1) / 2);
    co_await EndOfFrame();
  }
  config.unlockFX->gameObject().SetActive(false);
}

}  // namespace clamber
