/*
 * Reads the to and fro of a moving piece and builds the child that carries it out. ReadTravel
 * belongs in the reader, MountOnRail in the template, once the piece has its final rotation.
 * Callers build on the object that MountOnRail answers, so the same code serves still and moving
 * pieces.
 */
#include "content/level/objects/travel.h"

#include "content/level/level_object.h"
#include "content/level/models/machine_models.h"
#include "content/level/objects/piece_kit.h"
#include "gameplay/hazards/moving_obstacle.h"

namespace clamber {
namespace {

constexpr float kLongestTravel = 100;
constexpr float kShortestTravel = 0.1F;

}  // namespace

Vec3 ReadOffset(LevelObject& source) {
  return {source.Number("moveX", 0, -kLongestTravel, kLongestTravel),
          source.Number("moveY", 0, -kLongestTravel, kLongestTravel), 0};
}

Travel ReadTravelTiming(LevelObject& source, Travel defaults) {
  return {.offset = defaults.offset,
          .period = source.Number("period", defaults.period, 0.1F, 60),
          .pause = source.Number("pause", defaults.pause, 0, 60),
          .phase = source.Number("phase", defaults.phase, 0, 1)};
}

std::optional<Travel> ReadTravel(LevelObject& source) {
  // Leaves before reading anything, so a still laser's `pause` and `phase` remain for ReadTiming.
  if (!source.isMoving()) return {};
  const Travel travel = ReadTravelTiming(source, {.offset = ReadOffset(source)});
  if (Length(travel.offset) < kShortestTravel) source.Fail("it needs moveX or moveY");
  return travel;
}

GameObject& AddTraveller(GameObject& piece, const Travel& travel) {
  // The traveller swings about the middle of the way, half the offset from the piece. Phase 0.75
  // gives 1.5 legs: it is returning from the far end, half a period in. Phase 1 wraps round to 0.
  const Vec3 toMiddle = Inverse(piece.rotation()) * travel.offset / 2.0F;
  // The way back is the same travel from the other end.
  const float legs = Repeat(travel.phase, 1) * 2;
  const bool returning = legs >= 1;
  GameObject& traveller = piece.AddChild("Traveller", toMiddle);
  traveller.Add<MovingObstacle>({.isMoving = true,
                                 .movePeriod = travel.period,
                                 .forwardPause = travel.pause,
                                 .backwardPause = travel.pause,
                                 .startTime = Repeat(legs, 1) * travel.period,
                                 .moveAmplitude = returning ? toMiddle : -toMiddle,
                                 .randomStartPosition = false});
  return traveller;
}

GameObject& MountOnRail(GameObject& piece, const std::optional<Travel>& travel, float railZ) {
  if (!travel) return piece;
  // The rail hangs on the piece, not on the traveller, so it stays put. Its rotation is set in the
  // world, as the offset is.
  AddGlow(piece, RailMesh(Length(travel->offset)), kForward * railZ)
      .SetRotation(LookRotation(kForward, travel->offset));
  return AddTraveller(piece, *travel);
}

}  // namespace clamber
