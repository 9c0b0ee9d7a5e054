#include "engine/physics/BulletBody.h"

#include <cstring>

namespace engine::physics {
namespace {

bool SameBits(const btVector3& a, const btVector3& b) {
  // The fourth float of Bullet's vectors is padding, never set.
  return std::memcmp(a.m_floats, b.m_floats, 3 * sizeof(btScalar)) == 0;
}

bool SameBits(const btMatrix3x3& a, const btMatrix3x3& b) {
  return SameBits(a[0], b[0]) && SameBits(a[1], b[1]) && SameBits(a[2], b[2]);
}

}  // namespace

bool BulletBody::Remembers(const btMatrix3x3& from, btScalar step) const {
  return known_ && std::memcmp(&last_.step, &step, sizeof step) == 0 && SameBits(last_.from, from) &&
         SameBits(last_.angularVelocity, getAngularVelocity());
}

void BulletBody::predictIntegratedTransform(btScalar step, btTransform& predicted) {
  const btTransform& now = getWorldTransform();
  if (Remembers(now.getBasis(), step)) {
    // Bullet's own expression for the origin, in the same order.
    predicted.setOrigin(now.getOrigin() + getLinearVelocity() * step);
    predicted.setBasis(last_.to);
    return;
  }
  last_.from = now.getBasis();
  last_.angularVelocity = getAngularVelocity();
  last_.step = step;
  btRigidBody::predictIntegratedTransform(step, predicted);
  last_.to = predicted.getBasis();
  known_ = true;
}

}  // namespace engine::physics
