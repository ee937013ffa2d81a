// Finds the fixtures in a region, in Bullet's tree of bounding boxes. Nothing here ever walks all
// of them, which is what makes static colliders free.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <LinearMath/btAabbUtil2.h>

#include "platform/physics/internal/bullet_math.h"
#include "platform/physics/internal/fixture.h"

namespace clamber::physics {

class BroadPhase {
 public:
  void Add(Fixture& fixture) { fixture.leaf = _tree.insert(Padded(fixture, {}, kSkin), &fixture); }

  void Remove(Fixture& fixture) {
    _tree.remove(fixture.leaf);
    fixture.leaf = nullptr;
  }

  /// Makes the fixture's box cover it and the `travel` that it has ahead. True if the box changed:
  /// it is given slack, so that this is not so in every step.
  bool Cover(Fixture& fixture, Vec3 travel) {
    if (fixture.leaf->volume.Contain(Padded(fixture, travel, kSkin))) return false;
    btDbvtVolume volume = Padded(fixture, travel, kSlack);
    _tree.update(fixture.leaf, volume);
    return true;
  }

  // These call `visit(Fixture&)` for every fixture that may be there, in no useful order.

  template <class Visitor>
  void ForEachIn(const btDbvtVolume& region, Visitor&& visit) const {
    Walk(
        _tree.m_root, [&](const btDbvtVolume& box) { return Intersect(box, region); }, visit);
  }

  template <class Visitor>
  void ForEachAlong(Vec3 from, Vec3 to, Visitor&& visit) const {
    const auto crosses = [start = ToBullet(from), end = ToBullet(to)](const btDbvtVolume& box) {
      btScalar fraction = 1;
      btVector3 normal;
      return TestPointAgainstAabb2(box.Mins(), box.Maxs(), start) ||
             btRayAabb(start, end, box.Mins(), box.Maxs(), fraction, normal);
    };
    Walk(_tree.m_root, crosses, visit);
  }

 private:
  static constexpr float kSkin = 0.05F;
  static constexpr float kSlack = 0.4F;

  static btDbvtVolume Padded(const Fixture& fixture, Vec3 travel, float padding) {
    btDbvtVolume volume = fixture.volume();
    volume.SignedExpand(ToBullet(travel));
    volume.Expand(ToBullet(Vec3(padding)));
    return volume;
  }

  // Bullet's own walks allocate a stack for each query.
  template <class Test, class Visitor>
  static void Walk(const btDbvtNode* node, const Test& test, Visitor& visit) {
    if (node == nullptr || !test(node->volume)) return;
    if (node->isleaf()) return visit(*static_cast<Fixture*>(node->data));
    Walk(node->childs[0], test, visit);
    Walk(node->childs[1], test, visit);
  }

  btDbvt _tree;
};

}  // namespace clamber::physics
