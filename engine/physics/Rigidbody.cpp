#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

btRigidBody* Native(const Rigidbody& rb) { return static_cast<btRigidBody*>(rb.native()); }

// The world inertia tensor (zero along locked or massless axes).
btMatrix3x3 WorldInertia(const btRigidBody& body) {
  const btVector3 inv = body.getInvInertiaDiagLocal();
  const btVector3 diag(inv.x() ? 1 / inv.x() : 0, inv.y() ? 1 / inv.y() : 0, inv.z() ? 1 / inv.z() : 0);
  const btMatrix3x3& r = body.getWorldTransform().getBasis();
  return r.scaled(diag) * r.transpose();
}

}  // namespace

Rigidbody::~Rigidbody() {
  if (!native_) return;
  if (PhysicsWorld* world = scene().FindExtension<PhysicsWorld>()) world->RemoveBody(*this);
}

void Rigidbody::OnEnable() { scene().Extension<PhysicsWorld>().AddBody(*this); }

void Rigidbody::OnDisable() {
  if (!native_) return;
  pendingVelocity_ = velocity();
  pendingAngular_ = angularVelocity();
  if (PhysicsWorld* world = scene().FindExtension<PhysicsWorld>()) world->RemoveBody(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (kinematic == isKinematic_) return;
  isKinematic_ = kinematic;
  if (native_) scene().Extension<PhysicsWorld>().BodyChanged(*this);
}

Vector3 Rigidbody::velocity() const {
  // A kinematic body moves only where code puts it: the velocity Bullet derives from those moves
  // (to push what it meets) is not its own, so it reads as still.
  if (isKinematic_) return Vector3(0);
  return native_ ? FromBullet(Native(*this)->getLinearVelocity()) : pendingVelocity_;
}

void Rigidbody::SetVelocity(Vector3 v) {
  if (!native_) {
    pendingVelocity_ = v;
    return;
  }
  Native(*this)->setLinearVelocity(ToBullet(v));
  Native(*this)->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
  return native_ ? FromBullet(Native(*this)->getAngularVelocity()) : pendingAngular_;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
  if (!native_) {
    pendingAngular_ = w;
    return;
  }
  Native(*this)->setAngularVelocity(ToBullet(w) * Native(*this)->getAngularFactor());
  Native(*this)->activate(true);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (isKinematic_) return;
  const float m = std::max(mass, 1e-6f);
  switch (mode) {
    case ForceMode::Force:
    case ForceMode::Acceleration:
      // Bullet keeps forces until the end of the next step and integrates them with 1/mass.
      if (!native_) return;
      Native(*this)->applyCentralForce(ToBullet(mode == ForceMode::Force ? force : force * m));
      Native(*this)->activate(true);
      return;
    case ForceMode::Impulse:
      SetVelocity(velocity() + force / m);
      return;
    case ForceMode::VelocityChange:
      SetVelocity(velocity() + force);
      return;
  }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (isKinematic_ || !native_) return;
  btRigidBody& body = *Native(*this);
  const btVector3 t = ToBullet(torque);
  switch (mode) {
    case ForceMode::Force:
      body.applyTorque(t);
      break;
    case ForceMode::Acceleration:
      body.applyTorque(WorldInertia(body) * t);
      break;
    case ForceMode::Impulse:
      body.applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      body.setAngularVelocity(body.getAngularVelocity() + t * body.getAngularFactor());
      break;
  }
  body.activate(true);
}

void Rigidbody::Sleep() {
  if (!native_ || isKinematic_) return;
  btRigidBody& body = *Native(*this);
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  body.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (native_) Native(*this)->activate(true);
}

bool Rigidbody::IsSleeping() const { return native_ && Native(*this)->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::MovePosition(Vector3 p) { transform().SetPosition(p); }

void Rigidbody::MoveRotation(Quaternion q) { transform().SetRotation(q); }

}  // namespace engine
