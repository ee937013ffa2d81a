// Questions to the physical scene, and its settings. Queries see every enabled collider on a layer
// of their mask, triggers included, and take account of objects moved since the last step.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "platform/core/math.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"

namespace clamber {

struct RaycastHit {
  Collider* collider = nullptr;  ///< Never null. Keep it in a Ref if it is needed later.
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

class Physics {
 public:
  static constexpr Vec3 kGravity{0, -9.81F, 0};

  /// The nearest hit. A cast ignores any collider that it starts inside.
  static std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask mask = LayerMask::All());
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance,
                                           LayerMask mask = LayerMask::All());

  /// Fills `results` with the colliders that the sphere touches, oldest first, and answers how many
  /// it stored.
  static std::size_t OverlapSphere(Vec3 center, float radius, std::span<Collider*> results,
                                   LayerMask mask = LayerMask::All());

  /// Whether the two pass through each other and raise no contacts. It outlasts disabling them.
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

  /// The same for everything on two layers, for the rest of the run.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);

  /// Real time that this run has spent in the simulation, callbacks and queries apart.
  static double secondsSimulating();
};

}  // namespace clamber
