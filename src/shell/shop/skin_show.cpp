/*
 * Keeps the selected skin on the stage. OnUpdate compares the selection with `_showSkinID`,
 * restarts LoadChar on a change, and once the newcomer has settled steers it through the shared
 * `moveDirection`. Enabling the stage turns the player's input off, and disabling it turns it on
 * again.
 */
#include "shell/shop/skin_show.h"

#include "common/player_data.h"
#include "common/shop/shop_manager.h"
#include "gameplay/camera/camera_move.h"
#include "gameplay/character/body_mover.h"
#include "gameplay/core/game_core.h"

namespace clamber {
namespace {

constexpr float kHoverSeconds = 0.1F;
constexpr float kSettleSeconds = 0.2F;
constexpr Vec3 kLeftAndDown{-1, -1, 0};

}  // namespace

void SkinShow::OnEnable() {
  _charLoaded = false;
  PlayerData::gameCore->canInput = false;
  PlayerData::cameraMove->SwitchToPosition(config.cameraPosition->position(), true);
}

void SkinShow::OnDisable() {
  if (PlayerData::gameCore) PlayerData::gameCore->canInput = true;
}

void SkinShow::OnUpdate() {
  if (PlayerData::shopManager->selectedItem() != _showSkinID) {
    // A load left running could mark the new creature as settled too early.
    _load.Stop();
    _load = StartRoutine(LoadChar());
  }
  if (!_charLoaded) return;
  const float wayLeft = _bodyMover->GetMeanPosition(false).x - config.target->position().x;
  // Full pace from one unit away, then slower: 0.4 left gives 0.4 of it, and at or past the mark
  // it is 0.
  PlayerData::moveDirection = Normalized(kLeftAndDown) * Clamp01(wayLeft);
  PlayerData::gameCore->MoveBodies(PlayerData::moveDirection, *_bodyMover);
}

Routine SkinShow::LoadChar() {
  _charLoaded = false;
  const ShopItemSO& skin = PlayerData::shopManager->selectedSkin();
  _showSkinID = skin.id();
  RemoveChar();
  const Pose start = config.start->pose();
  _bodyMover = Instantiate(skin.config.prefab, start.position, start.rotation).Get<BodyMover>();
  Instantiate(config.poofGO, start.position);

  co_await RealSeconds(kHoverSeconds);
  _bodyMover->EndSpawnProtection();
  co_await RealSeconds(kSettleSeconds);
  _charLoaded = true;
}

void SkinShow::RemoveChar() const {
  // There is nothing to remove before the first load.
  if (!_bodyMover) return;
  // A planted limb is a child of its wall, and would stay behind.
  for (const Ref<BallMover>& ball : _bodyMover->balls()) Destroy(ball->gameObject());
  Destroy(_bodyMover->gameObject());
}

}  // namespace clamber
