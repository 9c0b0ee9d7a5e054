// The physics world's Bullet objects: built from the colliders and bodies of a scene object, and
// kept in step with what code changes on them and on their transforms.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/PortableMath.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeGeometry.h"

namespace engine {

using physics::BodyEntry;
using physics::CentredPose;
using physics::ColliderEntry;

namespace {

// Drag per second as Bullet's damping: the velocity keeps 1 / (1 + drag * dt) of itself each step.
btScalar Damping(float drag) {
  const float dt = Time::fixedDeltaTime;
  if (drag <= 0 || dt <= 0) return 0;
  return std::clamp(1.0f - Pow(1.0f / (1.0f + drag * dt), 1.0f / dt), 0.0f, 1.0f);
}

std::unique_ptr<btCollisionShape> MakeShape(const Collider& collider, Vector3 scale, Vector3& center) {
  if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    const ScaledSphere s = Scaled(*sphere, scale);
    center = s.center;
    return std::make_unique<btSphereShape>(s.radius);
  }
  if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    const ScaledCapsule c = Scaled(*capsule, scale);
    center = c.center;
    if (c.axis == 0) return std::make_unique<btCapsuleShapeX>(c.radius, c.segment);
    if (c.axis == 2) return std::make_unique<btCapsuleShapeZ>(c.radius, c.segment);
    return std::make_unique<btCapsuleShape>(c.radius, c.segment);
  }
  const ScaledBox b = Scaled(static_cast<const BoxCollider&>(collider), scale);
  center = b.center;
  auto box = std::make_unique<btBoxShape>(ToBullet(b.halfExtents));
  // The margin lies inside the box; keep it from swallowing a thin one.
  const float thinnest = std::min({b.halfExtents.x, b.halfExtents.y, b.halfExtents.z});
  box->setMargin(std::min(0.04f, thinnest * 0.25f));
  return box;
}

// Whether the object's scale moved since the shape was built (e.version as now). Asked of every
// collider every step, and mostly answered by the version alone: kept to this file, so inlined.
bool ScaleChanged(ColliderEntry& e) {
  if (e.version == e.scaleCheckedVersion) return false;
  e.scaleCheckedVersion = e.version;
  return e.transform->lossyScale() != e.scale;
}

// The Bullet pose of a point fixed in the object, at centre in its frame.
btTransform PoseOf(CentredPose& pose, const Transform& t, Vector3 centre) {
  return pose.CentreFor(t.rotation(), t.position(), centre);
}

}  // namespace

BodyEntry* PhysicsWorld::Impl::FindBody(const GameObject& object) const {
  for (const auto& b : bodies) {
    if (&b->rigidbody->gameObject() == &object) return b.get();
  }
  return nullptr;
}

bool PhysicsWorld::Impl::HasCollider(const btCollisionObject& node, const Collider* c) {
  if (node.getUserIndex() == kColliderNode)
    return static_cast<const ColliderEntry*>(node.getUserPointer())->collider == c;
  const auto& parts = static_cast<const BodyEntry*>(node.getUserPointer())->parts;
  return std::any_of(parts.begin(), parts.end(), [c](const ColliderEntry* p) { return p->collider == c; });
}

// The collider of a Bullet object; child is the compound child index Bullet reports.
Collider* PhysicsWorld::Impl::ColliderOf(const btCollisionObject& node, int child) {
  if (node.getUserIndex() == kColliderNode) return static_cast<const ColliderEntry*>(node.getUserPointer())->collider;
  const auto& parts = static_cast<const BodyEntry*>(node.getUserPointer())->parts;
  if (parts.empty()) return nullptr;
  const size_t i = child >= 0 && static_cast<size_t>(child) < parts.size() ? static_cast<size_t>(child) : 0;
  return parts[i]->collider;
}

PhysicsWorld::Impl::NodeInfo PhysicsWorld::Impl::Info(const btCollisionObject& node) {
  if (node.getUserIndex() == kColliderNode) {
    const auto* c = static_cast<const ColliderEntry*>(node.getUserPointer());
    return {&c->collider->gameObject(), c->owner != nullptr, false, c->trigger, c->collider->layer()};
  }
  const auto* b = static_cast<const BodyEntry*>(node.getUserPointer());
  const int layer = b->parts.empty() ? 0 : b->parts.front()->collider->layer();
  return {&b->rigidbody->gameObject(), true, !b->kinematic, false, layer};
}

bool PhysicsWorld::Impl::NeedsPair(const btCollisionObject& x, const btCollisionObject& y) const {
  const NodeInfo a = Info(x), b = Info(y);
  if (a.object == b.object || (!a.hasBody && !b.hasBody)) return false;
  if (!a.trigger && !b.trigger && !a.dynamic && !b.dynamic) return false;
  if (!(layerMeets[static_cast<size_t>(a.layer)] >> b.layer & 1u)) return false;
  return std::none_of(ignored.begin(), ignored.end(), [&](const auto& rule) {
    return (HasCollider(x, rule.first) && HasCollider(y, rule.second)) ||
           (HasCollider(x, rule.second) && HasCollider(y, rule.first));
  });
}

void PhysicsWorld::Impl::BuildShape(ColliderEntry& e) {
  const Transform& t = *e.transform;
  e.scale = t.lossyScale();
  e.scaleCheckedVersion = t.version();
  e.shapeChanged = false;
  e.materialChanged = false;
  e.trigger = e.collider->isTrigger();
  e.shape = MakeShape(*e.collider, e.scale, e.center);
}

void PhysicsWorld::Impl::ApplyMaterial(btCollisionObject& node, const Collider* c) {
  node.setFriction(c ? c->friction() : 0.5f);
  node.setRestitution(c ? c->bounciness() : 0.0f);
}

void PhysicsWorld::Impl::SyncMaterial(ColliderEntry& e) {
  e.materialChanged = false;
  if (e.lone) ApplyMaterial(*e.lone, e.collider);
  // A body made of several colliders takes the surface of its first one.
  if (!e.lone && e.owner && e.owner->parts.front() == &e) ApplyMaterial(*e.owner->body, e.collider);
}

void PhysicsWorld::Impl::MakeLone(ColliderEntry& e) {
  e.lone = std::make_unique<btCollisionObject>();
  btCollisionObject& node = *e.lone;
  node.setCollisionShape(e.shape.get());
  node.setUserIndex(kColliderNode);
  node.setUserPointer(&e);
  node.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                         (e.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
  ApplyMaterial(node, e.collider);
  const Transform& t = *e.transform;
  node.setWorldTransform(PoseOf(e.pose, t, e.center));
  e.syncedVersion = t.version();
  world.addCollisionObject(&node, kAllGroups, kAllGroups);
  // A trigger riding on a body moves every step; a plain static collider rests until moved.
  node.forceActivationState(e.owner ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

void PhysicsWorld::Impl::ApplyGravity(BodyEntry& b) {
  const bool falls = b.rigidbody->useGravity() && !b.kinematic;
  b.body->setGravity(falls ? ToBullet(gravity) : btVector3(0, 0, 0));
}

void PhysicsWorld::Impl::ApplySettings(BodyEntry& b) {
  const Rigidbody& rb = *b.rigidbody;
  btRigidBody& body = *b.body;
  b.kinematic = rb.isKinematic();
  b.settingsChanged = false;
  int flags =
      body.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (b.kinematic) {
    body.setMassProps(0, btVector3(0, 0, 0));
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;  // setMassProps(0) marks it static; it is not
  } else {
    const btScalar m = std::max(rb.mass(), 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (!b.parts.empty()) body.getCollisionShape()->calculateLocalInertia(m, inertia);
    body.setMassProps(m, inertia);
  }
  body.setCollisionFlags(flags);
  body.updateInertiaTensor();
  body.setDamping(Damping(rb.drag()), Damping(rb.angularDrag()));
  body.setAngularFactor(rb.freezeRotation() ? 0 : 1);
  if (rb.freezeRotation()) body.setAngularVelocity(btVector3(0, 0, 0));
  // Each body keeps its own gravity so that useGravity survives a change of the world's. A body
  // that cannot turn never spins, so Bullet's gyroscopic term would only work out a zero for it.
  const int gyroscopic = BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
  const int ownGravity = body.getFlags() | BT_DISABLE_WORLD_GRAVITY;
  body.setFlags(rb.freezeRotation() ? ownGravity & ~gyroscopic : ownGravity | gyroscopic);
  ApplyGravity(b);
}

// A fast body sweeps a sphere a little smaller than itself, so it cannot pass through walls.
void PhysicsWorld::Impl::SetUpSweep(BodyEntry& b) {
  if (b.parts.empty() || b.kinematic) {
    b.body->setCcdMotionThreshold(0);
    return;
  }
  btVector3 lo, hi;
  b.body->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
  const btVector3 half = (hi - lo) / 2;
  const btScalar smallest = std::min({half.x(), half.y(), half.z()});
  b.body->setCcdMotionThreshold(smallest);
  b.body->setCcdSweptSphereRadius(smallest * 0.9f);
}

void PhysicsWorld::Impl::BuildBody(BodyEntry& b) {
  btRigidBody& body = *b.body;
  b.compound.reset();
  b.center = Vector3(0);
  if (b.parts.empty()) {
    body.setCollisionShape(&emptyShape);
  } else if (b.parts.size() == 1) {
    body.setCollisionShape(b.parts[0]->shape.get());
    b.center = b.parts[0]->center;
  } else {
    b.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.parts.size()));
    for (ColliderEntry* p : b.parts) b.compound->addChildShape(Translation(p->center), p->shape.get());
    body.setCollisionShape(b.compound.get());
  }
  ApplySettings(b);
  ApplyMaterial(body, b.parts.empty() ? nullptr : b.parts[0]->collider);
  SetUpSweep(b);
  const Transform& t = *b.transform;
  body.setWorldTransform(PoseOf(b.pose, t, b.center));
  body.setInterpolationWorldTransform(body.getWorldTransform());
  b.syncedVersion = t.version();
  world.addRigidBody(&body, kAllGroups, kAllGroups);
  body.forceActivationState(b.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  body.activate(true);
}

// Bodies resting on a collider that changes must not sleep on in the air.
void PhysicsWorld::Impl::WakeTouching(const GameObject& object) {
  for (const Pair& p : previous) {
    const bool onA = &p.a->gameObject() == &object;
    if (!onA && &p.b->gameObject() != &object) continue;
    const ColliderEntry* other = EntryOf(onA ? *p.b : *p.a);
    if (other && other->owner) other->owner->body->activate(true);
  }
}

// Rebuilds every Bullet object of one scene object from its current colliders and body.
void PhysicsWorld::Impl::Restructure(GameObject& object) {
  WakeTouching(object);
  BodyEntry* body = FindBody(object);
  if (body) {
    if (body->body->isInWorld()) world.removeRigidBody(body->body.get());
    body->parts.clear();
  }
  for (auto& c : colliders) {
    if (&c->collider->gameObject() != &object) continue;
    if (c->lone) world.removeCollisionObject(c->lone.get());
    c->lone.reset();
    c->owner = body;
    BuildShape(*c);
    if (body && !c->trigger) {
      body->parts.push_back(c.get());
    } else {
      MakeLone(*c);
    }
  }
  if (body) BuildBody(*body);
}

// Takes a Bullet object out and back in, so that its pairs are looked at afresh.
void PhysicsWorld::Impl::Reinsert(ColliderEntry& e) {
  if (e.lone) {
    world.removeCollisionObject(e.lone.get());
    world.addCollisionObject(e.lone.get(), kAllGroups, kAllGroups);
    return;
  }
  btRigidBody* body = e.owner->body.get();
  world.removeRigidBody(body);
  world.addRigidBody(body, kAllGroups, kAllGroups);
}

void PhysicsWorld::Impl::SyncBody(BodyEntry& b) {
  if (b.settingsChanged) ApplySettings(b);
  const Transform& t = *b.transform;
  const unsigned long long version = t.version();
  if (version == b.syncedVersion) return;
  b.syncedVersion = version;
  btRigidBody& body = *b.body;
  body.setWorldTransform(PoseOf(b.pose, t, b.center));
  // A kinematic body keeps its last pose as the start of its move, so Bullet gives it the
  // velocity that pushes what it meets; a dynamic body is teleported.
  if (b.kinematic) return;
  body.setInterpolationWorldTransform(body.getWorldTransform());
  body.activate(true);
}

void PhysicsWorld::Impl::SyncLone(ColliderEntry& e) {
  if (e.version == e.syncedVersion) return;
  e.syncedVersion = e.version;
  e.lone->setWorldTransform(PoseOf(e.pose, *e.transform, e.center));
  // Once moved it counts as active: Bullet then refreshes its bounds and tests it against
  // sleeping bodies too.
  if (e.lone->getActivationState() == ISLAND_SLEEPING) e.lone->forceActivationState(ACTIVE_TAG);
  if (!e.trigger) WakeTouching(e.collider->gameObject());
}

void PhysicsWorld::Impl::Sync() {
  for (auto& c : colliders) {
    c->version = c->transform->version();
    if (c->shapeChanged || ScaleChanged(*c)) Restructure(c->collider->gameObject());
  }
  for (auto& c : colliders) {
    if (c->materialChanged) SyncMaterial(*c);
  }
  for (auto& b : bodies) SyncBody(*b);
  for (auto& c : colliders) {
    if (c->lone) SyncLone(*c);
  }
}

void PhysicsWorld::Impl::WriteBack() {
  for (auto& b : bodies) {
    if (b->kinematic || (!b->activeBeforeStep && !b->body->isActive())) continue;
    const CentredPose::ObjectPose pose = b->pose.ObjectFor(b->body->getWorldTransform(), b->center);
    Transform& t = *b->transform;
    t.SetPositionAndRotation(pose.position, pose.rotation);
    b->syncedVersion = t.version();
  }
}

}  // namespace engine
