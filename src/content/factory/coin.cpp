/*
 * Assembles the bundle of money that a machine drops. MoneyCoinTemplate hands out BuildCoin, which
 * sets up two triggers, the Item and the model, and then joins them in a DroppedMoney. BuildPopup
 * goes along as a template of its own for the text that shows the gain.
 */
#include "content/factory/coin.h"

#include "content/effects/effects.h"
#include "content/factory/hall/scenery.h"
#include "content/ui/kit.h"
#include "factory/money/dropped_money.h"
#include "gameplay/tags.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/ui/canvas.h"

namespace clamber {
namespace {

constexpr float kGrabRadius = 0.6F;
/// Less than in a level, or the player would sweep up a whole row's money from the aisle.
constexpr float kReachRadius = 2.2F;

/// Dozens may lie about, so it is only boxes.
void Bundle(MeshBuilder& mesh) {
  constexpr Vec3 kWad{1, 0.34F, 0.58F};
  mesh.Box(kWad, {.color = theme::kGreen.Darker(0.06F)});
  // Raised 0.005 above the top of the wad, to 0.175, because two faces at the same height would
  // flicker.
  mesh.Quad({0.84F, 0.42F}, {.at = kUp * (kWad.y / 2 + 0.005F),
                             .turn = kFacingUp,
                             .color = theme::kGreen.Lighter(0.35F)});
  // The band is 0.03 higher and deeper than the wad, so it stands out by 0.015 on each side.
  mesh.Box({0.24F, kWad.y + 0.03F, kWad.z + 0.03F}, {.color = theme::kYellow.Lighter(0.5F)});
}

void BuildPopup(GameObject& root) {
  root.Add<RectTransform>(Centered({140, 50}));
  // Starts fully transparent, with an empty text and no sprite.
  root.Add<meta::Popup>({.canvasGroup = root.Add<CanvasGroup>({.alpha = 0}),
                         .text = AddTitle(root, "gain", Centered({140, 50}, {0, 50}), "", 40,
                                          theme::kGreen.Lighter(0.35F)),
                         .icon = AddSprite(root, Centered({44, 44}, {0, 96}), {}),
                         .flySpeed = 60,
                         .flyDuration = 0.8F});
}

void BuildCoin(GameObject& root) {
  root.SetName("Money");

  // The wide trigger sits on a child so that it can have the usable layer without moving the root
  // to it.
  GameObject& reach = root.AddChild("Reach");
  reach.SetLayer(Layers::kUsable);
  auto& reachTrigger = reach.Add<SphereCollider>({.radius = kReachRadius, .isTrigger = true});
  auto& grabTrigger = root.Add<SphereCollider>({.radius = kGrabRadius, .isTrigger = true});
  // Both start disabled and are handed to DroppedMoney through `triggers`; the Item knows only the
  // wide one.
  reachTrigger.SetEnabled(false);
  grabTrigger.SetEnabled(false);

  root.Add<Item>({.type = ItemType::MetaCoin, .trigger = reachTrigger});
  root.Add<meta::DroppedMoney>(
      {.startRotation = {-360, 90, 0},
       .flipYCurve = {{0, 0}, {0.3F, 0}, {0.7F, 1}, {0.85F, 0.85F}, {1, 1}},
       .model = hall::AddModel(root, "money", Bundle).Get<MeshRenderer>(),
       .popup = BuildPopup,
       .pickUpParticle = AddPickUpBurst(root, theme::kGreen),
       .triggers = {reachTrigger, grabTrigger}});
}

}  // namespace

Template MoneyCoinTemplate() { return BuildCoin; }

}  // namespace clamber
