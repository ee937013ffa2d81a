// Every pair of fixtures that are near each other, and the rules of contact.h applied to them.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/internal/narrow_phase.h"
#include "platform/scene/layers.h"

namespace clamber::physics {

class Joint;

class ContactTable {
 public:
  ContactTable(NarrowPhase& narrowPhase, const std::vector<Joint*>& joints);

  void IgnoreLayers(int layerA, int layerB, bool ignore);

  /// Starts to watch the two, until their boxes in the broad phase part.
  void Watch(Fixture& a, Fixture& b);

  /// Adds the contacts that the solver has to respect in a step of `seconds`.
  void CollectManifolds(float seconds, std::vector<btPersistentManifold*>& manifolds);

  /// Works out the callbacks that are due after a step.
  void Update();
  void SendCallbacks();

 private:
  enum class Kind { None, Trigger, Collision };

  struct Pair {
    std::pair<std::uint64_t, std::uint64_t> ids;  ///< The lower first. The table is sorted by them.
    Ref<Collider> a;
    Ref<Collider> b;
    std::uint32_t eras = 0;  ///< The sum of the fixtures' eras, when they were last looked at.
    Kind touching = Kind::None;
    NarrowPhase::Manifold manifold;
  };

  struct Notice {
    ContactEvent event;
    Ref<Collider> a;
    Ref<Collider> b;
  };

  static bool IsLive(const Pair& pair);
  [[nodiscard]] Kind KindOf(const Fixture& a, const Fixture& b) const;
  /// False once the pair can be forgotten.
  bool Update(Pair& pair);

  NarrowPhase& _narrowPhase;
  const std::vector<Joint*>& _joints;
  std::array<std::array<bool, LayerMask::kLayerCount>, LayerMask::kLayerCount> _layersIgnored{};
  std::vector<Pair> _pairs;
  std::vector<Notice> _notices;
};

}  // namespace clamber::physics
