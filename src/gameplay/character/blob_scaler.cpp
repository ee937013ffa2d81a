/*
 * Keeps a damped spring per frame: the x scale chases a rest value, set by contact or by a sine
 * pulse in the air, and y gets the complement to 2.
 */
#include "gameplay/character/blob_scaler.h"

#include <cmath>

#include "platform/core/time.h"

namespace clamber {
namespace {

constexpr float kWallSquash = 0.075F;
constexpr float kMinScale = 0.5F;
constexpr float kMaxScale = 1.5F;
constexpr float kVisibleChange = 0.001F;

}  // namespace

void BlobScaler::ContactWall(Vec3 normal) {
  // A normal along x rests at 0.925 wide and 1.075 tall, one along y at the reverse, so the blob
  // thins along the normal.
  Settle(BlobState::Sticked, 1 - kWallSquash * (std::abs(normal.x) - std::abs(normal.y)));
}

void BlobScaler::Settle(BlobState state, float normalScale) {
  _state = state;
  _normalScale = normalScale;
}

void BlobScaler::OnUpdate() {
  if (_state == BlobState::MidAir) {
    _normalScale =
        config.pulseAmp * static_cast<float>(std::sin(Time::now() * config.pulseSpeed)) + 1;
  }
  _padScaleSpeed -= (_padScaleX - _normalScale) * config.rig + _padScaleSpeed * config.damp;
  _padScaleX = Clamp(_padScaleX + Time::delta() * _padScaleSpeed, kMinScale, kMaxScale);

  const float shown = config.transform->localScale().x / config.scaleMult;
  if (std::abs(shown - _padScaleX) > kVisibleChange) {
    config.transform->SetLocalScale(config.scaleMult * Vec3(_padScaleX, 2 - _padScaleX, 1));
  }
}

}  // namespace clamber
