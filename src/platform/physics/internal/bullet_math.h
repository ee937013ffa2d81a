// Between our maths and Bullet's. Like everything in this folder, for the platform only.
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/core/math.h"

namespace clamber::physics {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(const Pose& pose) {
  return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline Pose FromBullet(const btTransform& transform) {
  return {FromBullet(transform.getOrigin()), glm::normalize(FromBullet(transform.getRotation()))};
}

}  // namespace clamber::physics
