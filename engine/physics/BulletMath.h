#pragma once
// Conversions between the engine's math types and Bullet's (internal to the physics layer).
#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"

namespace engine {

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
/// A pure translation, as Bullet builds it from the identity rotation.
inline btTransform Translation(Vector3 v) { return btTransform(btQuaternion::getIdentity(), ToBullet(v)); }

}  // namespace engine
