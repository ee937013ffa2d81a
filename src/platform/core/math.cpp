/*
 * Holds the rotation, stepping and smoothing functions that the header only declares. Directions
 * are normalised through UnitOrZero, whose exact zero for a tiny vector lets callers detect a
 * missing axis before they build a rotation from it.
 */
#include "platform/core/math.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/noise.hpp>

namespace clamber {
namespace {

constexpr float kTiny = 1e-5F;

template <class Vector>
Vector UnitOrZero(Vector v) {
  const float length = Length(v);
  return length > kTiny ? v / length : Vector();
}

}  // namespace

Quat Lerp(Quat a, Quat b, float t) {
  const float k = Clamp01(t);
  // q and -q are the same rotation, so a negative dot product flips b to blend along the shorter
  // way.
  return glm::normalize(a * (1 - k) + b * (glm::dot(a, b) < 0 ? -k : k));
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

// floor rounds down, so negatives wrap upwards too: Repeat(-1, 360) is -1 + 360 = 359.
float Repeat(float value, float length) { return value - std::floor(value / length) * length; }

Vec2 Normalized(Vec2 v) { return UnitOrZero(v); }
Vec3 Normalized(Vec3 v) { return UnitOrZero(v); }

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

float MoveTowards(float current, float target, float maxStep) {
  return std::abs(target - current) <= maxStep ? target
                                               : current + Sign(target - current) * maxStep;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
  const float distance = Distance(current, target);
  // The zero test matters when maxStep is negative, where the first test fails and the division
  // below would be by zero.
  if (distance <= maxStep || distance == 0) return target;
  return current + (target - current) * (maxStep / distance);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
  // The exact solution of the spring over one frame, so any frame rate gives the same path.
  const float omega = 2 / std::max(smoothTime, kTiny);
  const float decay = std::exp(-omega * deltaTime);
  const Vec3 offset = current - target;
  const Vec3 drift = (velocity + omega * offset) * deltaTime;
  const Vec3 newOffset = (offset + drift) * decay;
  // A negative product means the offset has swung past the target, so it lands there and the
  // velocity is dropped to stop it carrying on.
  if (Dot(offset, newOffset) < 0) {
    velocity = Vec3();
    return target;
  }
  velocity = (velocity - omega * drift) * decay;
  return target + newOffset;
}

float PerlinNoise(float x, float y) { return Clamp01(glm::perlin(Vec2(x, y)) * 0.5F + 0.5F); }

Quat Euler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3() ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

AxisAngle ToAxisAngle(Quat rotation) {
  const Vec3 imaginary(rotation.x, rotation.y, rotation.z);
  const float sine = Length(imaginary);
  if (sine < kTiny) return {kRight, 0};
  return {imaginary / sine, 2 * std::atan2(sine, rotation.w) * kRadToDeg};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  const Vec3 x = Normalized(Cross(up, z));
  // x is zero when up is parallel to forward, which leaves no basis to build.
  if (x == Vec3()) return FromToRotation(kForward, z);
  return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  const float cosine = Dot(a, b);
  // The sum normalises to the half-angle quaternion: at 90 degrees, (1, axis) becomes (cos 45,
  // axis * sin 45). Near 180 degrees both parts vanish, hence the other branch.
  if (cosine > kTiny - 1) return glm::normalize(Quat(1 + cosine, Cross(a, b)));
  // The part of y at right angles to a. It vanishes when a is vertical, and z serves instead.
  const Vec3 upright = kUp - a * a.y;
  return AngleAxis(180, SqrLength(upright) > kTiny ? upright : kForward);
}

}  // namespace clamber
