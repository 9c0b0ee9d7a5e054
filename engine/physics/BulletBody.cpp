/*
 * Predicts a body's next pose, reusing the previous turned basis when its inputs match bit for bit
 * and asking btRigidBody otherwise.
 */
#include "engine/physics/BulletBody.h"

namespace engine::physics {

bool BulletBody::Remembers(const btMatrix3x3& from, btScalar step) const {
  // known_ is tested first because last_ holds no worked-out turn before the first prediction.
  return known_ && SameBits(last_.step, step) && SameBits(last_.from, from) &&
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
  // Copied before the base call, which would overwrite the input basis if predicted were the
  // body's own transform.
  last_.from = now.getBasis();
  last_.angularVelocity = getAngularVelocity();
  last_.step = step;
  btRigidBody::predictIntegratedTransform(step, predicted);
  last_.to = predicted.getBasis();
  known_ = true;
}

}  // namespace engine::physics
