/*
 * Puts an item of food in its place at once or flies it there. Both ways first stop the routine in
 * progress, so an item follows one movement at a time.
 */
#include "factory/food/food.h"

#include "factory/food/food_generator.h"
#include "platform/animation/tween.h"
#include "platform/render/mesh_renderer.h"

namespace clamber::meta {

void Food::Construct(Container& container) { _generator = container.Get<FoodGenerator>(); }

Vec3 Food::size() const {
  const MeshRenderer& renderer = *config.renderer;
  return renderer.config.mesh->bounds().size() * renderer.gameObject().worldScale();
}

void Food::SetParent(GameObject& parent, Vec3 position) {
  // A flight still running would go on writing the local pose and pull the item off its new place.
  StopAllRoutines();
  gameObject().SetParent(&parent, Keep::LocalPose);
  gameObject().SetPose({position, parent.rotation()});
}

void Food::MoveToTarget(GameObject& target) {
  StopAllRoutines();
  StartRoutine(Move(target));
}

void Food::ReturnToPool() { _generator->ReturnToPool(*this); }

Routine Food::Move(Ref<GameObject> target) {
  // The flight runs in the target's local space, so it still ends on a target that moves
  // meanwhile.
  gameObject().SetParent(target.get());
  const Pose start{gameObject().localPosition(), gameObject().localRotation()};
  co_await Ramp(config.flyDuration, [&](float t) {
    // With the default curve and offset the lift is 0 at both ends and 1 * 2 = 2 at t = 0.5.
    const float lift = config.flyYCurve.Evaluate(t) * config.flyHeightOffset;
    gameObject().SetLocalPosition(Lerp(start.position, Vec3(), t) + kUp * lift);
    gameObject().SetLocalRotation(Lerp(start.rotation, Quat(), t));
  });
}

}  // namespace clamber::meta
