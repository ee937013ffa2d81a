// Finds the fixtures in a region, in Bullet's tree of bounding boxes. Nothing here ever walks all
// of them, which is what makes static colliders free.
#pragma once

#include <algorithm>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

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

  /// Calls `visit(Fixture&)` for every fixture that may be in the region, in no useful order.
  template <class Visitor>
  void ForEachIn(const btDbvtVolume& region, Visitor&& visit) const {
    Walk(
        _tree.m_root, [&](const btDbvtVolume& box) { return Intersect(box, region); }, visit);
  }

  /// The same for the segment from `from` to `to`. Here `visit` returns how much of the segment,
  /// from 0 to 1, is still to be searched: once something is hit, what lies beyond it is not.
  template <class Visitor>
  void ForEachAlong(Vec3 from, Vec3 to, Visitor&& visit) const {
    Segment segment(from, to);
    const auto crosses = [&segment](const btDbvtVolume& box) { return segment.Crosses(box); };
    const auto shorten = [&](Fixture& fixture) { segment.ShortenTo(visit(fixture)); };
    Walk(_tree.m_root, crosses, shorten);
  }

 private:
  static constexpr float kSkin = 0.05F;
  static constexpr float kSlack = 0.4F;

  /// A segment, ready to be tested against many boxes.
  class Segment {
   public:
    Segment(Vec3 from, Vec3 to) : _start(from), _along(to - from), _inverse(1.0F / _along) {}

    void ShortenTo(float share) { _reach = std::min(_reach, share); }

    /// Whether any of it lies in the box, its faces included.
    [[nodiscard]] bool Crosses(const btDbvtVolume& box) const {
      float enter = 0;
      float leave = _reach;
      for (int axis = 0; axis < 3; ++axis) {
        const float low = box.Mins()[axis] - _start[axis];
        const float high = box.Maxs()[axis] - _start[axis];
        if (_along[axis] == 0) {
          if (low > 0 || high < 0) return false;
          continue;
        }
        const float first = low * _inverse[axis];
        const float second = high * _inverse[axis];
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
        if (enter > leave) return false;
      }
      return true;
    }

   private:
    Vec3 _start;
    Vec3 _along;
    Vec3 _inverse;  ///< Infinite along an axis that the segment keeps to.
    float _reach = 1;
  };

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
