// The pay for one job, as a coin that hops out of its machine and waits on the floor. A hand grabs
// it through its Item; when that reaches the body, the coin is credited and goes.
#pragma once

#include <vector>

#include "factory/money/popup.h"
#include "gameplay/items/item.h"
#include "platform/animation/curve.h"
#include "platform/core/event.h"

namespace clamber {
class CurrencyCoinsData;
class MeshRenderer;
class ParticleSystem;
}  // namespace clamber

namespace clamber::meta {

class DroppedMoney final : public Component, public Injectable, public IPickUp {
 public:
  using Factory = TemplateFactory<DroppedMoney>;

  struct Config {
    float scaleTime = 0.2F;  ///< Seconds to grow from nothing.
    float flipTime = 0.5F;   ///< Seconds of flight.
    Vec3 startRotation;      ///< Euler angles.
    /// Over the flight: 0 is the height it starts at, 1 the one it lands at.
    Curve flipYCurve{{0, 0}, {1, 1}};
    Ref<MeshRenderer> model;
    Template popup;
    Ref<ParticleSystem> pickUpParticle;
    std::vector<Ref<Collider>> triggers;  ///< Off until it has landed.
  } config;

  /// When it has been credited, before it is destroyed.
  Event<DroppedMoney&> onCollected;

  void Construct(Container& container) override;

  /// Sends it from where it is to a random place on a ring around `point`.
  void Init(const GameObject& point, float minRadius, float maxRadius, int moneyAmount);

  void PickUp() override;

  /// A coin at the bottom of a heap is not drawn, until a hand pulls it out.
  void SetBuried(bool buried);

 private:
  void OnParentChanged() override { SetBuried(false); }

  Routine Flip(Vec3 targetPosition, Vec3 targetRotation);

  Ref<CurrencyCoinsData> _coinData;
  Ref<Popup::Factory> _popupFactory;
  int _moneyAmount = 0;
};

}  // namespace clamber::meta
