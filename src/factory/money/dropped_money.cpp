/*
 * Pays the player through a coin: Init throws it onto the floor, and PickUp turns it into balance,
 * a popup and a burst of particles. PickUp relies on the currency and the popup factory that
 * Construct found, and on the amount that Init stored.
 */
#include "factory/money/dropped_money.h"

#include <cmath>

#include "factory/money/currencies.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/storage/save_writer.h"

namespace clamber::meta {
namespace {

// Degrees, as pitch, yaw and roll: a forward of (1, 0, 0) gives a yaw of atan2(1, 0), which is 90.
// The clamp keeps a rounding error past 1 from making asin return NaN.
Vec3 EulerAnglesOf(const GameObject& object) {
  const Vec3 forward = object.forward();
  return kRadToDeg * Vec3(std::asin(Clamp(-forward.y, -1, 1)), std::atan2(forward.x, forward.z),
                          std::atan2(object.right().y, object.up().y));
}

}  // namespace

void DroppedMoney::Construct(Container& container) {
  _coinData = FindCurrency(container, CurrencyType::Money);
  _popupFactory = container.Get<Popup::Factory>();
}

void DroppedMoney::Init(const GameObject& point, float minRadius, float maxRadius,
                        int moneyAmount) {
  // Normalizing drops the random length, so the distance comes from the two radii alone.
  const Vec2 direction = Normalized(Random::InsideUnitCircle());
  const Vec2 offset = direction * Random::Range(minRadius, maxRadius);
  _moneyAmount = moneyAmount;
  StartRoutine(Flip(point.position() + Vec3(offset.x, 0, offset.y), EulerAnglesOf(point)));
}

void DroppedMoney::PickUp() {
  // Its machine lets go of it only once it is credited.
  const SaveWriter::InOrder inOrder;
  _coinData->AddCoins(_moneyAmount);
  _popupFactory->Create(config.popup).Init(gameObject().position(), std::to_string(_moneyAmount));
  config.pickUpParticle->Play();
  // Detached so that the burst can play on after the coin is destroyed.
  config.pickUpParticle->gameObject().SetParent(nullptr);
  onCollected.Invoke(*this);
  Destroy(gameObject());
}

void DroppedMoney::SetBuried(bool buried) {
  const bool inHand = gameObject().parent() != nullptr;
  config.model->SetEnabled(!buried || inHand);
}

Routine DroppedMoney::Flip(Vec3 targetPosition, Vec3 targetRotation) {
  const Vec3 start = gameObject().position();
  for (float elapsed = 0; elapsed < config.flipTime;) {
    elapsed += Time::delta();
    const float t = elapsed / config.flipTime;
    Vec3 position = Lerp(start, targetPosition, t);
    position.y = Lerp(start.y, targetPosition.y, config.flipYCurve.Evaluate(t));
    gameObject().SetPose({position, Euler(Lerp(config.startRotation, targetRotation, t))});
    // With the defaults the coin is half grown at 0.1 s and full size from 0.2 s, while the flight
    // lasts 0.5 s.
    gameObject().SetLocalScale(Clamp01(elapsed / config.scaleTime));
    co_await NextFrame();
  }
  for (const auto& trigger : config.triggers) trigger->SetEnabled(true);
}

}  // namespace clamber::meta
