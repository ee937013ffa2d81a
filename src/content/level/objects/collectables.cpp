// What a hand picks up. A `moving-` one hangs from a carrier, which stops when it is robbed.
#include "content/effects/effects.h"
#include "content/level/level_depths.h"
#include "content/level/models/item_models.h"
#include "content/level/objects/lock_colors.h"
#include "content/level/objects/piece_kit.h"
#include "content/level/objects/piece_types.h"
#include "content/level/objects/travel.h"
#include "gameplay/hazards/moving_obstacle.h"
#include "gameplay/items/item.h"
#include "platform/animation/easing.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"

namespace clamber {
namespace {

constexpr float kGrabRadius = 0.5F;
/// In front of the hand that carries it.
constexpr Vec3 kModelPosition{0, 0, -0.3F};
constexpr float kCoinSpin = 150;
constexpr float kRotorSpin = 900;

void AddCarrier(GameObject& traveller, float height) {
  // The carrier's hook is at its origin, so raising it by the item's height hangs the item from
  // its top.
  GameObject& carrier = AddModel(traveller, CarrierMesh(), kModelPosition + kUp * height);
  Animate(AddModel(carrier, RotorMesh()), [](GameObject& rotor, float time) {
    rotor.SetLocalRotation(AngleAxis(time * kRotorSpin, kUp));
  });
}

/// Answers the item's own object, for its model. `height` is from its centre to its top.
GameObject& AddCollectable(GameObject& piece, const std::optional<Travel>& travel, float height,
                           Item::Config item) {
  // A still item lives on the piece itself. A carried one gets a child of the traveller, under the
  // piece's name, so its zone, reach and model move along while the carrier stays a separate
  // object beside it.
  GameObject* object = &piece;
  if (travel) {
    GameObject& traveller = MountOnRail(piece, travel, kBackdropZ / 2);
    AddCarrier(traveller, height);
    // MountOnRail must have come first, as the MovingObstacle is looked up on the traveller it
    // answers. Through this the item knows what carries it.
    item.movement = traveller.Get<MovingObstacle>();
    object = &traveller.AddChild(piece.name());
  }
  AddRoundZone(*object, kGrabRadius);
  item.trigger = AddReach(*object);
  object->Add<Item>(std::move(item));
  return *object;
}

// Position and rotation are set afresh from the time, not added to, so any place given to the
// model beforehand is lost. That is why kModelPosition is added here and callers give no position.
void AddSway(GameObject& model) {
  Animate(model, [](GameObject& object, float time) {
    object.SetLocalPosition(kModelPosition + kUp * (0.08F * Wave(time, 1.8F)));
    object.SetLocalRotation(Euler(0, 22 * Wave(time, 3.6F), 7 * Wave(time, 1.8F, 0.25F)));
  });
}

// The radius sets the size of the halo and also how many sparkles there are and how far they
// spread: 1.5 gives 6 a second within 1.2. The halo is put behind the item, and the sparkles at
// the model's depth.
void AddHalo(GameObject& item, float radius) {
  GameObject& halo = AddGlow(item, HaloMesh(), kForward * 0.3F);
  halo.SetLocalScale(radius);
  AddSpin(halo, -20);
  item.AddChild("Sparkles", kModelPosition)
      .Add<ParticleSystem>({.rate = 4 * radius,
                            .radius = 0.8F * radius,
                            .speed = {0.1F, 0.4F},
                            .sprite = ParticleSprite::Star,
                            .size = {0.2F, 0.4F},
                            .endSize = 0.2F,
                            .spin = 120,
                            .colors = {kWhite, Color::Hex(0xFFE66B)}});
}

}  // namespace

Template ReadCoin(LevelObject& source) {
  return [travel = ReadTravel(source)](GameObject& piece) {
    GameObject& coin = AddCollectable(piece, travel, 0.4F,
                                      {.type = ItemType::Coin, .collectFX = CoinCollectEffect()});
    // A row of coins turns as a wave, and each lingers face on.
    const float lead = 25 * (piece.position().x + piece.position().y);
    Animate(AddModel(coin, CoinMesh(), kModelPosition), [lead](GameObject& model, float time) {
      const float angle = lead + time * kCoinSpin;
      // The wave repeats every 180 degrees, so the coin lingers on both its faces alike and still
      // keeps its average speed.
      model.SetLocalRotation(AngleAxis(angle - 22 * Wave(angle, 180), kUp));
    });
  };
}

Template ReadFinish(LevelObject& source) {
  return [travel = ReadTravel(source)](GameObject& piece) {
    GameObject& doll = AddCollectable(piece, travel, 0.85F, {.type = ItemType::Finish});
    AddSway(AddModel(doll, DollMesh()));
    AddHalo(doll, 1.5F);
    // Comes last, once the doll has its item, model and halo.
    HoldUntilStarted(doll);
  };
}

Template ReadKey(LevelObject& source) {
  const LevelObject lock = source.Reference("lock", "lock");
  // The key carries the id of its lock, not its own. ReadLock gives its item the same id, and this
  // is how the two are matched. The colour is the lock's as well, so a player can see what belongs
  // together.
  return [travel = ReadTravel(source), id = lock.source().id,
          color = ColorOfOpener(lock)](GameObject& piece) {
    GameObject& key = AddCollectable(piece, travel, 0.6F, {.type = ItemType::Key, .id = id});
    AddSway(AddModel(key, KeyMesh(color)));
    AddHalo(key, 0.9F);
  };
}

}  // namespace clamber
