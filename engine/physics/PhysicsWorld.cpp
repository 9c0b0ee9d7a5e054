/*
 * Runs the physics of one scene on a Bullet world held in Impl. Components register colliders and
 * bodies here, each gets an entry owned by the world, and the component keeps a plain pointer to
 * it that is cleared when either side goes. Adding or removing one calls Restructure for its
 * object, so the Bullet objects match the components again. A step prepares the bodies, lets
 * Bullet advance them, writes the results back and only then reports contacts. Ray casts
 * synchronise first, and the pair rules put the affected colliders in again so that old pairs
 * don't linger.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletBody.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerOverlap.h"

namespace engine {
namespace {

// Surfaces meet with the average of their friction and bounciness.
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) / 2;
}
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) / 2;
}

// Bullet's default pools hold 4,096 contact manifolds and pair algorithms, about 4 MB made and
// freed with every scene; a match touches a few dozen pairs, and Bullet allocates past a full pool.
btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

}  // namespace

PhysicsWorld::Impl::Impl()
    : configuration(PoolSizes()),
      dispatcher(&configuration),
      world(&dispatcher, &broadphase, &solver, &configuration),
      filter(this) {
  // These two hooks are globals of Bullet, so they hold for every Bullet world in the process, not
  // just this one.
  gCalculateCombinedRestitutionCallback = &AverageRestitution;
  gCalculateCombinedFrictionCallback = &AverageFriction;
  world.setGravity(ToBullet(gravity));
  world.getPairCache()->setOverlapFilterCallback(&filter);
  dispatcher.setNearCallback(&TriggerAwareNearCallback);
  capsuleBox.Register(dispatcher);
  // Only active objects get their bounds refreshed each step; static colliders rest until moved.
  world.setForceUpdateAllAabbs(false);
  // Bit j of layerMeets[i] says whether layers i and j meet; with all bits set, every pair of
  // layers does.
  layerMeets.fill(~uint32_t{0});
  current.reserve(64);
  previous.reserve(64);
  events.reserve(64);
  points.reserve(256);
  scratch.contacts.reserve(8);
}

PhysicsWorld::Impl::~Impl() {
  for (auto& b : bodies) {
    // Bullet's world keeps plain pointers to its objects, so they are taken out before their
    // owners free them. Clearing entry_ lets components that outlive the world see that they are
    // in none.
    if (b->body->isInWorld()) world.removeRigidBody(b->body.get());
    b->rigidbody->entry_ = nullptr;
  }
  for (auto& c : colliders) {
    if (c->lone) world.removeCollisionObject(c->lone.get());
    c->collider->entry_ = nullptr;
  }
}

PhysicsWorld::PhysicsWorld(Scene& scene) : SceneExtension(scene), impl_(std::make_unique<Impl>()) {}

// Defined here, where Impl is a complete type, since unique_ptr needs that to delete it.
PhysicsWorld::~PhysicsWorld() = default;

namespace {

void LimitSpin(btRigidBody& body, btScalar limit) {
  const btVector3 w = body.getAngularVelocity();
  // A limit of zero or less means no limit. Otherwise the spin is scaled and its axis kept: (0,
  // 30, 40) has length 50, and a limit of 7 makes it (0, 4.2, 5.6).
  if (limit <= 0 || w.length2() <= limit * limit) return;
  body.setAngularVelocity(w * (limit / w.length()));
}

// Torques are turned into spin here rather than inside Bullet's step, so that the spin stays
// within the body's limit before any contact sees it: a sphere spinning thousands of radians a
// second against the ground would hurl itself off at the speed of its surface.
void SpinUpWithinLimit(btRigidBody& body, btScalar limit, float dt) {
  const btVector3 torque = body.getTotalTorque();
  if (!torque.isZero()) {
    body.setAngularVelocity(body.getAngularVelocity() +
                            (body.getInvInertiaTensorWorld() * torque) * dt * body.getAngularFactor());
    // The torque has been spent above; taking it out keeps Bullet's step from adding it a second
    // time.
    body.applyTorque(-torque);
  }
  LimitSpin(body, limit);
}

}  // namespace

void PhysicsWorld::PhysicsStep(float dt) {
  Impl& w = *impl_;
  w.Sync();
  for (auto& b : w.bodies) {
    if (!b->kinematic) SpinUpWithinLimit(*b->body, b->rigidbody->maxAngularVelocity, dt);
    // Read before the step, because the contact solver changes velocities and the speed at impact
    // would be lost.
    b->preStepVelocity = FromBullet(b->body->getLinearVelocity());
    b->activeBeforeStep = b->body->isActive();
  }
  // With zero substeps allowed, Bullet takes exactly one step of dt and does not interpolate.
  w.world.stepSimulation(dt, 0, dt);
  for (auto& b : w.bodies) {
    // Friction in the contacts can add spin during the step, so the limit is applied again.
    if (!b->kinematic) LimitSpin(*b->body, b->rigidbody->maxAngularVelocity);
  }
  // Poses are written back before the contact callbacks run, so components find the objects where
  // this step left them.
  w.WriteBack();
  w.Gather();
  w.Diff();
  w.Dispatch();
}

Vector3 PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::SetGravity(Vector3 g) {
  impl_->gravity = g;
  impl_->world.setGravity(ToBullet(g));
  // Bullet's own setter passes over sleeping bodies, so each body is handled here as well.
  for (auto& b : impl_->bodies) impl_->ApplyGravity(*b);
}

namespace {

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
  RayCallback(const btVector3& from, const btVector3& to, bool triggers)
      : ClosestRayResultCallback(from, to), hitTriggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
    // Triggers are turned away before they are tested. If they were dropped later, a near trigger
    // would already have shortened the ray and hidden the solid object behind it.
    return hitTriggers || static_cast<const btCollisionObject*>(proxy->m_clientObject)->hasContactResponse();
  }
  // In a compound shape Bullet passes the child's index as m_triangleIndex; child keeps it so that
  // the hit can be traced to one collider of a body. A plain shape has no such info and leaves -1.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    // Only closer hits arrive here, so the last one seen is the nearest.
    child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
  }
  bool hitTriggers;
  int child = -1;
};

}  // namespace

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit, bool hitTriggers) {
  Impl& w = *impl_;
  const Vector3 dir = Normalized(direction);
  // Written as a negation so that a NaN distance is refused too.
  if (dir == Vector3(0) || !(maxDistance > 0)) return false;
  // The cap keeps the end point finite when the caller passes infinity.
  const float length = std::min(maxDistance, 1e6f);
  w.Sync();
  // The step refreshes bounds only for active objects, so resting ones that were moved need this,
  // or the ray could miss them at their new place.
  w.world.updateAabbs();
  const btVector3 from = ToBullet(origin), to = ToBullet(origin + dir * length);
  RayCallback ray(from, to, hitTriggers);
  w.world.rayTest(from, to, ray);
  if (!ray.hasHit()) return false;
  hit.point = FromBullet(ray.m_hitPointWorld);
  hit.normal = FromBullet(ray.m_hitNormalWorld);
  // The fraction runs along the whole ray: 0.25 of a length of 40 is a distance of 10.
  hit.distance = ray.m_closestHitFraction * length;
  hit.collider = Impl::ColliderOf(*ray.m_collisionObject, ray.child);
  hit.rigidbody = hit.collider ? hit.collider->attachedRigidbody() : nullptr;
  // False here still leaves the point, normal and distance written; a miss further up leaves hit
  // untouched.
  return hit.collider != nullptr;
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  Impl& w = *impl_;
  auto& rules = w.ignored;
  // Any rule for the two is removed in either order, so there is at most one per pair, and ignore
  // = false needs no more than this.
  std::erase_if(rules,
                [&](const auto& r) { return (r.first == &a && r.second == &b) || (r.first == &b && r.second == &a); });
  if (ignore) rules.emplace_back(&a, &b);
  // A pair needs both colliders, so putting one of them in again is enough. Without an entry the
  // rule simply waits in the list.
  if (Impl::ColliderEntry* e = Impl::EntryOf(a)) w.Reinsert(*e);
}

bool PhysicsWorld::IsIgnoringCollision(const Collider& a, const Collider& b) const {
  return std::any_of(impl_->ignored.begin(), impl_->ignored.end(), [&](const auto& r) {
    return (r.first == &a && r.second == &b) || (r.first == &b && r.second == &a);
  });
}

namespace {

size_t LayerIndex(int layer) { return static_cast<size_t>(std::clamp(layer, 0, Collider::kLayerCount - 1)); }

}  // namespace

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  Impl& w = *impl_;
  const size_t i = LayerIndex(a), j = LayerIndex(b);
  const uint32_t before = w.layerMeets[i];
  const auto rule = [&](size_t from, size_t to) {
    const uint32_t bit = uint32_t{1} << to;
    w.layerMeets[from] = ignore ? w.layerMeets[from] & ~bit : w.layerMeets[from] | bit;
  };
  // The table is kept symmetric: for layers 2 and 5, bit 5 of word 2 and bit 2 of word 5 change
  // together. That is why comparing word i alone shows whether anything changed.
  rule(i, j);
  rule(j, i);
  if (w.layerMeets[i] == before) return;
  // Pairs already made (or refused) under the old rule are looked at afresh.
  for (auto& c : w.colliders) {
    const size_t layer = LayerIndex(c->collider->layer());
    if (layer == i || layer == j) w.Reinsert(*c);
  }
}

bool PhysicsWorld::IsIgnoringLayerCollision(int a, int b) const {
  // The shift binds tighter than the mask, so this picks out the one bit of layer b.
  return !(impl_->layerMeets[LayerIndex(a)] >> LayerIndex(b) & 1u);
}

void PhysicsWorld::AddCollider(Collider& collider) {
  Impl& w = *impl_;
  if (collider.entry_) return;
  auto entry = std::make_unique<Impl::ColliderEntry>();
  entry->collider = &collider;
  entry->transform = &collider.transform();
  entry->id = w.nextId++;
  // Entries live on the heap, so this pointer stays good when the vector of owners grows.
  collider.entry_ = entry.get();
  w.colliders.push_back(std::move(entry));
  w.Restructure(collider.gameObject());
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  Impl& w = *impl_;
  Impl::ColliderEntry* entry = Impl::EntryOf(collider);
  if (!entry) return;
  std::vector<Impl::Pair> ended;
  // Pairs that were touching are moved out of the record first, so that the next step does not end
  // them again.
  std::erase_if(w.previous, [&](const Impl::Pair& p) {
    if (p.a != &collider && p.b != &collider) return false;
    ended.push_back(p);
    return true;
  });
  // Remembered now, because Restructure below may change who owns the object's shapes.
  const Impl::BodyEntry* leavingOwner = entry->owner;
  auto it = std::find_if(w.colliders.begin(), w.colliders.end(), [&](const auto& c) { return c.get() == entry; });
  // Held locally until the function returns, since the body may use the entry's shape until
  // Restructure has run.
  std::unique_ptr<Impl::ColliderEntry> leaving = std::move(*it);
  w.colliders.erase(it);
  collider.entry_ = nullptr;
  if (leaving->lone) w.world.removeCollisionObject(leaving->lone.get());
  // The body (if any) drops the shape before the shape goes.
  w.Restructure(collider.gameObject());
  // Exit reports come last, when the world no longer holds the collider.
  w.EndContacts(collider, leavingOwner, ended);
}

void PhysicsWorld::AddBody(Rigidbody& rb) {
  Impl& w = *impl_;
  if (rb.entry_) return;
  auto entry = std::make_unique<Impl::BodyEntry>();
  entry->rigidbody = &rb;
  entry->transform = &rb.transform();
  // The mass and the shape are placeholders to construct the body with; Restructure follows once
  // it is registered. There is no motion state, so Bullet keeps the pose in the body alone.
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &w.emptyShape);
  entry->body = std::make_unique<physics::BulletBody>(info);
  entry->body->setUserIndex(Impl::kBodyNode);
  entry->body->setUserPointer(entry.get());
  entry->body->setSleepingThresholds(0.1f, 0.1f);
  rb.entry_ = entry.get();
  // Taken before the entry is moved into the list, as the local pointer is empty afterwards.
  btRigidBody& body = *entry->body;
  w.bodies.push_back(std::move(entry));
  w.Restructure(rb.gameObject());
  body.setLinearVelocity(ToBullet(rb.pendingVelocity_));
  // An axis whose angular factor is 0 gets no spin from the stored velocity.
  body.setAngularVelocity(ToBullet(rb.pendingAngular_) * body.getAngularFactor());
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
  Impl& w = *impl_;
  auto it = std::find_if(w.bodies.begin(), w.bodies.end(), [&](const auto& b) { return b->rigidbody == &rb; });
  if (it == w.bodies.end()) return;
  // The body is kept alive until Restructure has dealt with the colliders that belonged to it.
  std::unique_ptr<Impl::BodyEntry> leaving = std::move(*it);
  w.bodies.erase(it);
  if (leaving->body->isInWorld()) w.world.removeRigidBody(leaving->body.get());
  rb.entry_ = nullptr;
  // Its colliders stay, now as static ones.
  w.Restructure(rb.gameObject());
}

void PhysicsWorld::KinematicChanged(Rigidbody& rb) { impl_->Restructure(rb.gameObject()); }

void PhysicsWorld::Forget(const Collider& collider) {
  // Rules hold bare addresses; a stale one could apply to a new collider created at the same
  // place.
  std::erase_if(impl_->ignored, [&](const auto& r) { return r.first == &collider || r.second == &collider; });
}

}  // namespace engine
