#pragma once
// Bullet's rigid body as the physics world makes it: one that remembers its last predicted turn.
#include "engine/physics/BulletMath.h"

namespace engine::physics {

// Bullet predicts a body's next pose three times a step (its free motion, its predictive
// contacts, its integration), each time turning the basis into a quaternion, spinning it by the
// angular velocity, normalising it and turning it back. For the same basis, angular velocity and
// step the turn is the same to the bit, so it is worked out once and remembered: a player that
// cannot turn, or a body at rest, pays for it once a step or not at all. The origin moves with the
// linear velocity, which the solver changes within the step, and is worked out every time.
// (Bullet.cmake makes btRigidBody::predictIntegratedTransform virtual for this.)
class BulletBody final : public btRigidBody {
 public:
  using btRigidBody::btRigidBody;

  void predictIntegratedTransform(btScalar step, btTransform& predicted) override;

 private:
  // The inputs of the last turn worked out, and its answer.
  struct Turn {
    btMatrix3x3 from;
    btVector3 angularVelocity;
    btScalar step = 0;
    btMatrix3x3 to;
  };

  bool Remembers(const btMatrix3x3& from, btScalar step) const;

  Turn last_;
  bool known_ = false;
};

}  // namespace engine::physics
