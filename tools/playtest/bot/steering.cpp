#include "playtest/bot/steering.h"

#include <array>

#include "gameplay/character/body_mover.h"
#include "playtest/bot/terrain.h"

namespace clamber::playtest {
namespace {

/// The farthest that is in sight is used.
constexpr std::array kLookAheads{3.0F, 2.2F, 1.5F};

// A little short of where the step planner looks for a hand, since the body moves on meanwhile.
constexpr float kHandReach = 3.35F;
constexpr std::array kHandAngles{0.0F, 20.0F, -20.0F, 40.0F, -40.0F};
constexpr std::array kLeanAngles{0.0F, 8.0F, -8.0F, 16.0F, -16.0F, 24.0F, -24.0F, 32.0F, -32.0F};

Vec3 Turned(Vec3 direction, float degrees) { return AngleAxis(degrees, kForward) * direction; }

bool OffersHold(Vec3 head, Vec3 direction) {
  for (const float angle : kHandAngles) {
    if (FindsHold(head, head + Turned(direction, angle) * kHandReach)) return true;
  }
  return false;
}

}  // namespace

Vec3 DirectionAlong(const Path& path, const BodyMover& body) {
  const Vec3 position = body.GetMeanPosition(false);
  Vec3 aim;
  for (const float distance : kLookAheads) {
    aim = path.PointAhead(distance);
    if (IsInSight(position, aim)) break;
  }
  const Vec3 direction = Normalized(aim - position);
  if (body.inWater()) return direction;
  for (const float lean : kLeanAngles) {
    if (OffersHold(body.headPosition(), Turned(direction, lean))) return Turned(direction, lean);
  }
  return direction;
}

}  // namespace clamber::playtest
