#include "content/creature/posture.h"

#include <algorithm>
#include <cmath>

#include "content/creature/face.h"
#include "content/creature/skins/skin_design.h"
#include "platform/core/time.h"

namespace clamber {
namespace {

constexpr float kBriskSpeed = 2.2F;
constexpr float kTravelSmoothing = 7;  ///< Per second, like the next.
constexpr float kHeadingSmoothing = 8;

/// Keeps the face in front of the torso and the ropes.
constexpr Vec3 kHeadForward{0, 0, -0.16F};
constexpr float kHeadLean = 24;
constexpr float kHeadTurn = 16;

/// Slower than this share of a brisk pace, it turns round to face the player.
constexpr float kWalkingTravel = 0.3F;
constexpr float kChinUp = 32;  ///< Towards the camera overhead.
constexpr float kGlance = 45;  ///< Towards the player, when walking across the screen.
constexpr float kWalkingStoop = 20;
constexpr float kWalkingHeadHeight = 0.45F;

constexpr float kShoulderHeight = 0.24F;
constexpr float kBow = 0.17F;  ///< Per unit of a limb's length.
constexpr float kMostBow = 0.36F;
constexpr float kBowLag = 0.4F;  ///< How much limbs trail behind the travel.

float Approach(float perSecond) { return 1 - std::exp(-perSecond * Time::delta()); }

}  // namespace

Rope::Points Posture::LimbPath(int limb) const {
  const CreatureRig::Limb& parts = config.rig.limbs[limb];
  const float height = parts.ball->type() == BallType::Hand ? kShoulderHeight : -kShoulderHeight;
  Rope::Points path = parts.rope->InterpolatedPoints();
  const Vec3 socket = config.torso->TransformPoint(kUp * height);
  const Vec3 shift = socket - path.front();

  // A loaded rope is dead straight, which looks like a stick: bow it, the way an elbow would go.
  const Vec3 reach = path.back() - socket;
  const Vec3 along = Normalized(reach);
  const Vec3 pull = config.mode == CreatureMode::Level ? -kUp - _travel * kBowLag : kUp;
  const Vec3 bow = (pull - along * Dot(pull, along)) * std::min(Length(reach) * kBow, kMostBow);

  for (std::size_t i = 0; i < path.size(); ++i) {
    const float share = static_cast<float>(i) / (Rope::kParticleCount - 1);
    path[i] += shift * (1 - share) + bow * (4 * share * (1 - share));
  }
  return path;
}

void Posture::OnStart() { _lastPosition = config.rig.head->position(); }

void Posture::OnLateUpdate() {
  const Vec3 position = config.rig.head->position();
  if (Time::delta() > 0) {
    const Vec3 pace = (position - _lastPosition) / (Time::delta() * kBriskSpeed);
    _travel = Lerp(_travel, pace / std::max(Length(pace), 1.0F), Approach(kTravelSmoothing));
  }
  _lastPosition = position;

  if (config.mode == CreatureMode::Level) {
    PoseForClimbing();
  } else {
    PoseForWalking();
  }
  AimWrists();
}

void Posture::PoseForClimbing() {
  const Vec3 head = config.rig.head->position();
  const Vec3 spine = Normalized(head - config.rig.rear->position());
  config.head->SetPose({head + kHeadForward, Euler(_travel.y * kHeadTurn, -_travel.x * kHeadTurn,
                                                   -spine.x * kHeadLean)});
  config.torso->SetPose({head - spine * kNeckLength, LookRotation(kForward, spine)});
  config.eyes->SetGaze(Vec2(_travel));
}

void Posture::PoseForWalking() {
  const Vec3 travel(_travel.x, 0, _travel.z);
  const float pace = Length(travel);
  const Quat wanted = pace > kWalkingTravel ? LookRotation(-travel) : Quat();
  _walkHeading = Slerp(_walkHeading, wanted, Approach(kHeadingSmoothing));

  const Vec3 middle = (config.rig.head->position() + config.rig.rear->position()) / 2.0F;
  const Quat stoop = _walkHeading * Euler(-kWalkingStoop * pace, 0, 0);
  const Vec3 spine = stoop * kUp;
  const Vec3 head = middle + spine * kWalkingHeadHeight;
  const float sideways = (_walkHeading * kForward).x;
  config.head->SetPose(
      {head, Euler(kChinUp, 0, 0) * Euler(0, -sideways * kGlance, 0) * _walkHeading});
  config.torso->SetPose({head - spine * kNeckLength, stoop});
}

void Posture::AimWrists() {
  for (int limb = 0; limb < kLimbCount; ++limb) {
    if (!config.wrists[limb]) continue;
    const Rope::Points path = LimbPath(limb);
    const Vec3 along = path.back() - path[path.size() - 3];
    const Vec3 back = config.mode == CreatureMode::Level ? kForward : -kUp;
    config.wrists[limb]->SetRotation(LookRotation(back, along));
  }
}

}  // namespace clamber
