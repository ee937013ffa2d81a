/*
 * Builds the popup and the hand that show how to steer, with a small component to drive each.
 * CloseOnSteering polls the shared PlayerData::moveDirection and has the game core close the
 * popup; DragGesture loops the fingertip along the hand's x axis. The trail, the arrow and the
 * fingertip are children of the hand, so turning the hand turns the whole stroke.
 */
#include "content/ui/main/steering_hints.h"

#include "common/player_data.h"
#include "common/ui/popup.h"
#include "content/ui/idle_motion.h"
#include "content/ui/kit.h"
#include "gameplay/core/game_core.h"
#include "platform/animation/easing.h"
#include "platform/core/time.h"

namespace clamber {
namespace {

using namespace theme;

constexpr float kStrokeLength = 120;
constexpr float kStrokeSeconds = 1.2F;

class CloseOnSteering final : public Component {
  void OnUpdate() override {
    // Any direction other than exact zero counts, with no dead zone. The game core is touched only
    // then, so it has to be set before steering can begin.
    if (PlayerData::moveDirection != Vec3()) PlayerData::gameCore->ClosePopup();
  }
};

/// Slides its object along its parent's x axis, again and again, and keeps it upright.
class DragGesture final : public Component {
  void OnEnable() override { _time = 0; }

  void OnLateUpdate() override {
    constexpr float kMovingShare = 0.7F;
    _time = Repeat(_time + Time::realDelta(), kStrokeSeconds);
    // The slide takes 0.7 of the cycle, 0.84 of 1.2 seconds: at 0.42 the argument is 0.5, half
    // way. The remaining 0.36 seconds lie past the end of the curve.
    const float progress = Eased(Ease::InOutSine, _time / kStrokeSeconds / kMovingShare);
    // Centred on the parent: progress 0 gives x = -60 and progress 1 gives 60.
    gameObject().SetLocalPosition(kRight * (progress - 0.5F) * kStrokeLength);
    // This is the world rotation, which cancels the turn inherited from the hand. It is set again
    // on every late update, so it also holds while the hand is being turned.
    gameObject().SetRotation({});
  }

  float _time = 0;
};

}  // namespace

GameObject& AddTutorialPopup(GameObject& screen) {
  GameObject& popup = AddImage(screen, "tutorial", Anchored(anchor::kBottom, {0, 40}, {290, 56}),
                               {.color = kInk, .radius = kRound})
                          .gameObject();
  popup.SetActive(false);
  AddSprite(popup, Anchored(anchor::kLeft, {46, 0}, {38, 38}), Sprite::Of(Icon::Touch, kYellow))
      .gameObject()
      .Add<IdleMotion>({.sway = {7, 0}, .rock = -10});
  AddLabel(popup, "tutorial-text", Stretched(80, 0, 22, 0), {.text = "Drag to climb", .size = 28});
  popup.Add<Popup>({.startScale = 0.4F});
  popup.Add<CloseOnSteering>();
  return popup;
}

GameObject& AddTutorialHand(GameObject& screen) {
  GameObject& hand = AddWidget(screen, "tutorial-hand", Anchored(anchor::kBottom, {0, 226}, {}));
  hand.SetActive(false);
  // Longer than the stroke by its own height of 36, so its round ends are centred on -60 and 60,
  // where the stroke starts and stops.
  AddImage(hand, "trail", Centered({kStrokeLength + 36, 36}),
           {.color = kWhite.WithAlpha(0.6F), .radius = kRound});
  AddSprite(hand, Centered({84, 84}, {kStrokeLength / 2 + 40, 0}),
            OutlinedIcon(Icon::Play, kYellow));

  // The gesture overwrites this widget's position, so the picture's own offset is kept on a child.
  GameObject& tip = AddWidget(hand, "fingertip", Centered({}));
  AddSprite(tip, Centered({96, 96}, {2, -20}), OutlinedIcon(Icon::Touch));
  tip.Add<DragGesture>();
  return hand;
}

}  // namespace clamber
