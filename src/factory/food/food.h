// One item of food. It goes from the generator's pool along the conveyor, onto the player's stack,
// into the distributor, into an employee's hands, and back to the pool.
#pragma once

#include "platform/animation/curve.h"
#include "platform/injection/container.h"

namespace clamber {
class MeshRenderer;
}

namespace clamber::meta {

class FoodGenerator;

class Food final : public Component, public Injectable {
 public:
  using Factory = TemplateFactory<Food>;

  struct Config {
    Ref<MeshRenderer> renderer;
    float flyDuration = 0.5F;   ///< Seconds.
    float flyHeightOffset = 2;  ///< The height of the flight's arc.
    Curve flyYCurve{{0, 0}, {0.5F, 1}, {1, 0}};
  } config;

  void Construct(Container& container) override;

  /// Of the model, when it is not turned.
  [[nodiscard]] Vec3 size() const;

  /// Puts it on `parent` at once, turned as that is: at its origin, or at a world position.
  void SetParent(GameObject& parent) { SetParent(parent, parent.position()); }
  void SetParent(GameObject& parent, Vec3 position);

  /// Flies onto `target` in an arc.
  void MoveToTarget(GameObject& target);

  void ReturnToPool();

 private:
  Routine Move(Ref<GameObject> target);

  Ref<FoodGenerator> _generator;
};

}  // namespace clamber::meta
