#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {
using physics::Assign;

namespace {

// The world inertia tensor (zero along locked or massless axes).
btMatrix3x3 WorldInertia(const btRigidBody& body) {
  const btVector3 inv = body.getInvInertiaDiagLocal();
  const btVector3 diag(inv.x() ? 1 / inv.x() : 0, inv.y() ? 1 / inv.y() : 0, inv.z() ? 1 / inv.z() : 0);
  const btMatrix3x3& r = body.getWorldTransform().getBasis();
  return r.scaled(diag) * r.transpose();
}

}  // namespace

Rigidbody::~Rigidbody() {
  if (!entry_) return;
  if (PhysicsWorld* world = scene().FindExtension<PhysicsWorld>()) world->RemoveBody(*this);
}

void Rigidbody::OnEnable() { scene().Extension<PhysicsWorld>().AddBody(*this); }

void Rigidbody::OnDisable() {
  if (!entry_) return;
  pendingVelocity_ = velocity();
  pendingAngular_ = angularVelocity();
  if (PhysicsWorld* world = scene().FindExtension<PhysicsWorld>()) world->RemoveBody(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (kinematic == isKinematic_) return;
  isKinematic_ = kinematic;
  // A kinematic body is another kind of Bullet object, rebuilt at once: a move in the same frame
  // then starts from where the body was when it switched.
  if (entry_) scene().Extension<PhysicsWorld>().KinematicChanged(*this);
}

void Rigidbody::SettingsChanged() {
  if (entry_) entry_->settingsChanged = true;
}

void Rigidbody::SetMass(float mass) {
  if (Assign(mass_, mass)) SettingsChanged();
}

void Rigidbody::SetDrag(float drag) {
  if (Assign(drag_, drag)) SettingsChanged();
}

void Rigidbody::SetAngularDrag(float drag) {
  if (Assign(angularDrag_, drag)) SettingsChanged();
}

void Rigidbody::SetUseGravity(bool use) {
  if (Assign(useGravity_, use)) SettingsChanged();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  if (Assign(freezeRotation_, freeze)) SettingsChanged();
}

Vector3 Rigidbody::velocity() const {
  // A kinematic body moves only where code puts it: the velocity Bullet derives from those moves
  // (to push what it meets) is not its own, so it reads as still.
  if (isKinematic_) return Vector3(0);
  return entry_ ? FromBullet(entry_->body->getLinearVelocity()) : pendingVelocity_;
}

void Rigidbody::SetVelocity(Vector3 v) {
  if (!entry_) {
    pendingVelocity_ = v;
    return;
  }
  entry_->body->setLinearVelocity(ToBullet(v));
  entry_->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
  return entry_ ? FromBullet(entry_->body->getAngularVelocity()) : pendingAngular_;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
  if (!entry_) {
    pendingAngular_ = w;
    return;
  }
  entry_->body->setAngularVelocity(ToBullet(w) * entry_->body->getAngularFactor());
  entry_->body->activate(true);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (isKinematic_) return;
  const float m = std::max(mass_, 1e-6f);
  switch (mode) {
    case ForceMode::Force:
    case ForceMode::Acceleration:
      // Bullet keeps forces until the end of the next step and integrates them with 1/mass.
      if (!entry_) return;
      entry_->body->applyCentralForce(ToBullet(mode == ForceMode::Force ? force : force * m));
      entry_->body->activate(true);
      return;
    case ForceMode::Impulse: SetVelocity(velocity() + force / m); return;
    case ForceMode::VelocityChange: SetVelocity(velocity() + force); return;
  }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (isKinematic_ || !entry_) return;
  btRigidBody& body = *entry_->body;
  const btVector3 t = ToBullet(torque);
  switch (mode) {
    case ForceMode::Force: body.applyTorque(t); break;
    case ForceMode::Acceleration: body.applyTorque(WorldInertia(body) * t); break;
    case ForceMode::Impulse: body.applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange:
      body.setAngularVelocity(body.getAngularVelocity() + t * body.getAngularFactor());
      break;
  }
  body.activate(true);
}

void Rigidbody::Sleep() {
  if (!entry_ || isKinematic_) return;
  btRigidBody& body = *entry_->body;
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  body.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (entry_) entry_->body->activate(true);
}

bool Rigidbody::IsSleeping() const { return entry_ && entry_->body->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::MovePosition(Vector3 p) { transform().SetPosition(p); }

void Rigidbody::MoveRotation(Quaternion q) { transform().SetRotation(q); }

}  // namespace engine
