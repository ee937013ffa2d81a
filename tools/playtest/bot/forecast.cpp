/*
 * Forecasts moving and switching colliders by replaying what was seen of them. Each `Mover` stores
 * one pose and on/off state a frame, and a question about the future is answered from the sighting
 * that lies whole periods before that moment. Travel and switching are looked up separately, since
 * their periods may differ. `Watch` has to run exactly once a frame, because ages in seconds are
 * turned into indices by the frame time.
 */
#include "playtest/bot/forecast.h"

#include <algorithm>
#include <limits>

#include <glm/matrix.hpp>

#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "playtest/bot/terrain.h"

namespace clamber::playtest {
namespace {

constexpr float kFarAway = std::numeric_limits<float>::infinity();
constexpr float kUnseenTravel = 3;  // Allowed for until a whole round has been watched.

Vec3 Transformed(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }

}  // namespace

std::vector<Mover> Mover::FindAll() {
  std::vector<Mover> movers;
  for (const Ref<Collider>& collider : clamber::FindAll<Collider>()) {
    const bool changes = TravelPeriod(*collider) > 0 || SwitchPeriod(*collider) > 0;
    if (changes && (IsHazard(*collider) || IsWall(*collider))) movers.push_back(Mover(*collider));
  }
  return movers;
}

Mover::Mover(Collider& collider)
    : _collider(collider),
      _isHazard(IsHazard(collider)),
      _travelPeriod(TravelPeriod(collider)),
      _switchPeriod(SwitchPeriod(collider)),
      _low(collider.bounds().min()),
      _high(collider.bounds().max()) {
  Watch();
}

void Mover::Watch() {
  if (!_collider) return;
  const Mat4& toWorld = _collider->gameObject().worldMatrix();
  _sightings.push_back({toWorld, glm::inverse(toWorld), _collider->isLive()});
  _low = glm::min(_low, _collider->bounds().min());
  _high = glm::max(_high, _collider->bounds().max());
}

bool Mover::isKnown() const {
  return static_cast<float>(_sightings.size()) * Time::delta() >
         std::max(_travelPeriod, _switchPeriod);
}

bool Mover::ComesNear(Vec3 point, float distance) const {
  // The box covers only the part of the round seen so far, so a traveller gets 3 units of margin
  // until its round is complete.
  const float doubt = isKnown() || _travelPeriod == 0 ? 0 : kUnseenTravel;
  return _collider && Distance(glm::clamp(point, _low, _high), point) < distance + doubt;
}

const Mover::Sighting& Mover::Recall(float seconds, float period) const {
  if (period == 0) return _sightings.back();
  // With a period of 4, one second ahead looks like 3 seconds ago; at 0.25 seconds a frame that is
  // 12 sightings back.
  const auto framesAgo = static_cast<std::size_t>(Repeat(-seconds, period) / Time::delta());
  return _sightings[_sightings.size() - 1 - std::min(framesAgo, _sightings.size() - 1)];
}

float Mover::DistanceIn(float seconds, Vec3 point) const {
  if (!Recall(seconds, _switchPeriod).enabled) return kFarAway;
  // The collider can only be asked where it is now, so the point is brought to it and back.
  const Sighting& then = Recall(seconds, _travelPeriod);
  const Sighting& now = _sightings.back();
  // If a wall now at x = 5 will be at x = 2, a point at x = 0 is asked about as x = 3, and the
  // answer is shifted back by 3.
  const Vec3 nearest =
      _collider->ClosestPoint(Transformed(now.toWorld, Transformed(then.toLocal, point)));
  const Vec3 there = Transformed(then.toWorld, Transformed(now.toLocal, nearest));
  return _isHazard && IsSheltered(point, there) ? kFarAway : Distance(there, point);
}

}  // namespace clamber::playtest
