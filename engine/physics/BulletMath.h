#pragma once
// Conversions between the engine's math types and Bullet's (internal to the physics layer).
#include <btBulletDynamicsCommon.h>

#include <cstring>

#include "engine/core/Math.h"

namespace engine {

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
/// A pure translation, as Bullet builds it from the identity rotation.
inline btTransform Translation(Vector3 v) { return btTransform(btQuaternion::getIdentity(), ToBullet(v)); }

/// SameBits for Bullet's vectors and matrices, whose every row carries a fourth float of padding
/// that is never set: only the three that hold values are compared.
inline bool SameBits(const btVector3& a, const btVector3& b) {
  return std::memcmp(a.m_floats, b.m_floats, 3 * sizeof(btScalar)) == 0;
}
inline bool SameBits(const btMatrix3x3& a, const btMatrix3x3& b) {
  return SameBits(a[0], b[0]) && SameBits(a[1], b[1]) && SameBits(a[2], b[2]);
}

}  // namespace engine
