// Vectors, rotations and the small functions on them. Space is left-handed: x right, y up, z into
// the screen. Angles are in degrees unless a name says otherwise.
#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace clamber {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979F;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// The lower bound is applied first, so an inverted pair gives `high`.
constexpr float Clamp(float value, float low, float high) {
  const float raised = value < low ? low : value;
  return raised > high ? high : raised;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// +1 for zero.
constexpr float Sign(float value) { return value < 0 ? -1.0F : 1.0F; }

/// Every Lerp clamps `t` to [0, 1].
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);

/// Where `value` lies between `a` and `b`, in [0, 1].
constexpr float InverseLerp(float a, float b, float value) {
  return a == b ? 0 : Clamp01((value - a) / (b - a));
}

/// 3t² − 2t³ of `t` clamped to [0, 1].
constexpr float SmoothStep(float t) {
  const float x = Clamp01(t);
  return x * x * (3 - 2 * x);
}

/// `value` wrapped into [0, length).
float Repeat(float value, float length);

inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float SqrLength(Vec2 v) { return glm::dot(v, v); }
inline float SqrLength(Vec3 v) { return glm::dot(v, v); }
inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }

/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

bool IsFinite(Vec3 v);

float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

/// A critically damped approach that takes about `smoothTime` seconds and never overshoots.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

/// Smooth 2D noise in [0, 1].
float PerlinNoise(float x, float y);

/// Applied about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }

Quat AngleAxis(float degrees, Vec3 axis);

struct AxisAngle {
  Vec3 axis;
  float degrees = 0;  ///< In [0, 360].
};
AxisAngle ToAxisAngle(Quat rotation);

/// Turns +z onto `forward`, with +y as near to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// The shortest turn of one direction onto another. Opposite directions turn about y if they can.
Quat FromToRotation(Vec3 from, Vec3 to);

inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

struct Pose {
  Vec3 position;
  Quat rotation;
};

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;  ///< Of unit length.
};

/// An axis-aligned box.
struct Bounds {
  Vec3 center;
  Vec3 extents;  ///< Half the size.

  [[nodiscard]] Vec3 min() const { return center - extents; }
  [[nodiscard]] Vec3 max() const { return center + extents; }
  [[nodiscard]] Vec3 size() const { return extents * 2.0F; }
  [[nodiscard]] bool Contains(Vec3 point) const {
    return glm::all(glm::lessThanEqual(glm::abs(point - center), extents));
  }
};

}  // namespace clamber
