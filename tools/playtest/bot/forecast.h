// Where the level's moving and timed things will be. They all repeat themselves, so the bot does as
// a player does: it watches one round and expects the next to be the same.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace clamber {
class Collider;
}

namespace clamber::playtest {

/// One hazard or wall that moves or switches.
class Mover {
 public:
  /// Those of the open level.
  static std::vector<Mover> FindAll();

  /// Call it once in every frame.
  void Watch();

  [[nodiscard]] bool isHazard() const { return _isHazard; }
  /// A whole round has been watched.
  [[nodiscard]] bool isKnown() const;
  /// Whether it has been seen within `distance` of `point`, or may yet be.
  [[nodiscard]] bool ComesNear(Vec3 point, float distance) const;

  /// How far it will be from `point` in `seconds`. A hazard is infinitely far while it is switched
  /// off or behind a wall.
  [[nodiscard]] float DistanceIn(float seconds, Vec3 point) const;

 private:
  struct Sighting {
    Mat4 toWorld;
    Mat4 toLocal;
    bool enabled;
  };

  explicit Mover(Collider& collider);

  /// What was seen a whole number of `period`s before the moment that is `seconds` ahead.
  [[nodiscard]] const Sighting& Recall(float seconds, float period) const;

  Ref<Collider> _collider;
  bool _isHazard;
  float _travelPeriod;
  float _switchPeriod;
  std::vector<Sighting> _sightings;  ///< One a frame.
  Vec3 _low;                         ///< The corners of all the space that it was seen in.
  Vec3 _high;
};

}  // namespace clamber::playtest
