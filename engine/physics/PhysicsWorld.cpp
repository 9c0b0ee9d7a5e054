#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CapsuleBoxContact.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/physics/TriggerOverlap.h"

namespace engine {
namespace {

// What a Bullet object's user index says its user pointer is.
constexpr int kBodyNode = 1;
constexpr int kColliderNode = 2;

constexpr int kAllGroups = btBroadphaseProxy::AllFilter;

btTransform PoseOf(const Transform& t) { return btTransform(ToBullet(t.rotation()), ToBullet(t.position())); }

btTransform Offset(Vector3 local) { return btTransform(btQuaternion::getIdentity(), ToBullet(local)); }

// Drag per second as Bullet's damping: the velocity keeps 1 / (1 + drag * dt) of itself each step.
btScalar Damping(float drag) {
  const float dt = Time::fixedDeltaTime;
  if (drag <= 0 || dt <= 0) return 0;
  return std::clamp(1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt), 0.0f, 1.0f);
}

// Surfaces meet with the average of their friction and bounciness.
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) / 2;
}
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) / 2;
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

// Bullet's default pools hold 4,096 contact manifolds and pair algorithms, about 4 MB made and
// freed with every scene; a match touches a few dozen pairs, and Bullet allocates past a full pool.
btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

}  // namespace

struct PhysicsWorld::Impl {
  struct BodyEntry;

  struct ColliderEntry {
    Collider* collider;
    unsigned id;
    std::unique_ptr<btCollisionShape> shape;
    Vector3 center{0};  // scaled, in the object's frame
    Vector3 scale{1};
    unsigned shapeVersion = 0;
    unsigned long long scaleCheckedVersion = 0;
    bool trigger = false;
    float friction = 0, bounciness = 0;
    // The body on the same object, if any: its shape holds this collider unless it is a trigger.
    BodyEntry* owner = nullptr;
    // The collider's own Bullet object when it is not part of a body (static or trigger).
    std::unique_ptr<btCollisionObject> lone;
    unsigned long long syncedVersion = 0;
  };

  struct BodyEntry {
    Rigidbody* rigidbody;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderEntry*> parts;
    Vector3 center{0};  // the body's origin (centre of mass) in the object's frame
    unsigned long long syncedVersion = 0;
    Vector3 preStepVelocity{0};
    bool activeBeforeStep = false;
    // Settings last given to Bullet.
    bool kinematic = false;
    float mass = 0, drag = 0, angularDrag = 0;
    bool useGravity = true, freezeRotation = false;
  };

  // Two colliders touching in one step; a is the one registered first.
  struct Pair {
    uint64_t key;
    Collider* a;
    Collider* b;
    unsigned idA, idB;
    bool trigger;
    uint32_t firstPoint, pointCount;  // contact points (normals toward a) in `points`
  };
  enum class Phase { Enter, Stay, Exit };
  struct Event {
    Phase phase;
    Pair pair;
  };

  // Which pairs Bullet looks at: never two parts of one object, never two static colliders, and
  // solid pairs only when one side is dynamic (triggers also report kinematic bodies).
  struct Filter : btOverlapFilterCallback {
    Impl* impl;
    explicit Filter(Impl* i) : impl(i) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
      return impl->NeedsPair(*static_cast<const btCollisionObject*>(p0->m_clientObject),
                             *static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
  };

  Impl()
      : dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration), filter(this) {
    gCalculateCombinedRestitutionCallback = &AverageRestitution;
    gCalculateCombinedFrictionCallback = &AverageFriction;
    world.setGravity(ToBullet(gravity));
    world.getPairCache()->setOverlapFilterCallback(&filter);
    dispatcher.setNearCallback(&TriggerAwareNearCallback);
    capsuleBox.Register(dispatcher);
    // Only active objects get their bounds refreshed each step; static colliders rest until moved.
    world.setForceUpdateAllAabbs(false);
    current.reserve(64);
    previous.reserve(64);
    events.reserve(64);
    points.reserve(256);
    scratch.contacts.reserve(8);
  }

  ~Impl() {
    for (auto& b : bodies) {
      if (b->body->isInWorld()) world.removeRigidBody(b->body.get());
      b->rigidbody->SetNative(nullptr);
    }
    for (auto& c : colliders) {
      if (c->lone) world.removeCollisionObject(c->lone.get());
      c->collider->SetNative(nullptr);
    }
  }

  // ---- Lookups

  static ColliderEntry* EntryOf(const Collider& c) { return static_cast<ColliderEntry*>(c.native()); }
  static bool Registered(const Collider& c, unsigned id) { return EntryOf(c) && EntryOf(c)->id == id; }

  BodyEntry* FindBody(const GameObject& object) const {
    for (const auto& b : bodies) {
      if (&b->rigidbody->gameObject() == &object) return b.get();
    }
    return nullptr;
  }

  static bool HasCollider(const btCollisionObject& node, const Collider* c) {
    if (node.getUserIndex() == kColliderNode) return static_cast<const ColliderEntry*>(node.getUserPointer())->collider == c;
    const auto& parts = static_cast<const BodyEntry*>(node.getUserPointer())->parts;
    return std::any_of(parts.begin(), parts.end(), [c](const ColliderEntry* p) { return p->collider == c; });
  }

  // The collider of a Bullet object; child is the compound child index Bullet reports.
  static Collider* ColliderOf(const btCollisionObject& node, int child) {
    if (node.getUserIndex() == kColliderNode) return static_cast<const ColliderEntry*>(node.getUserPointer())->collider;
    const auto& parts = static_cast<const BodyEntry*>(node.getUserPointer())->parts;
    if (parts.empty()) return nullptr;
    const size_t i = child >= 0 && static_cast<size_t>(child) < parts.size() ? static_cast<size_t>(child) : 0;
    return parts[i]->collider;
  }

  struct NodeInfo {
    const GameObject* object;
    bool hasBody, dynamic, trigger;
  };
  static NodeInfo Info(const btCollisionObject& node) {
    if (node.getUserIndex() == kColliderNode) {
      const auto* c = static_cast<const ColliderEntry*>(node.getUserPointer());
      return {&c->collider->gameObject(), c->owner != nullptr, false, c->trigger};
    }
    const auto* b = static_cast<const BodyEntry*>(node.getUserPointer());
    return {&b->rigidbody->gameObject(), true, !b->kinematic, false};
  }

  bool NeedsPair(const btCollisionObject& x, const btCollisionObject& y) const {
    const NodeInfo a = Info(x), b = Info(y);
    if (a.object == b.object || (!a.hasBody && !b.hasBody)) return false;
    if (!a.trigger && !b.trigger && !a.dynamic && !b.dynamic) return false;
    return std::none_of(ignored.begin(), ignored.end(), [&](const auto& rule) {
      return (HasCollider(x, rule.first) && HasCollider(y, rule.second)) ||
             (HasCollider(x, rule.second) && HasCollider(y, rule.first));
    });
  }

  // ---- Building Bullet objects

  void BuildShape(ColliderEntry& e) {
    const Transform& t = e.collider->transform();
    e.scale = t.lossyScale();
    e.scaleCheckedVersion = t.version();
    e.shapeVersion = e.collider->shapeVersion();
    e.trigger = e.collider->isTrigger();
    e.shape = MakeShape(*e.collider, e.scale, e.center);
  }

  void ApplyMaterial(btCollisionObject& node, const Collider* c) {
    node.setFriction(c ? c->friction : 0.5f);
    node.setRestitution(c ? c->bounciness : 0.0f);
  }

  void SyncMaterial(ColliderEntry& e) {
    if (e.friction == e.collider->friction && e.bounciness == e.collider->bounciness) return;
    e.friction = e.collider->friction;
    e.bounciness = e.collider->bounciness;
    if (e.lone) ApplyMaterial(*e.lone, e.collider);
    // A body made of several colliders takes the surface of its first one.
    if (!e.lone && e.owner && e.owner->parts.front() == &e) ApplyMaterial(*e.owner->body, e.collider);
  }

  void MakeLone(ColliderEntry& e) {
    e.lone = std::make_unique<btCollisionObject>();
    btCollisionObject& node = *e.lone;
    node.setCollisionShape(e.shape.get());
    node.setUserIndex(kColliderNode);
    node.setUserPointer(&e);
    node.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                           (e.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    ApplyMaterial(node, e.collider);
    const Transform& t = e.collider->transform();
    node.setWorldTransform(PoseOf(t) * Offset(e.center));
    e.syncedVersion = t.version();
    world.addCollisionObject(&node, kAllGroups, kAllGroups);
    // A trigger riding on a body moves every step; a plain static collider rests until moved.
    node.forceActivationState(e.owner ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  }

  void ApplyGravity(BodyEntry& b) {
    const bool falls = b.useGravity && !b.kinematic;
    b.body->setGravity(falls ? ToBullet(gravity) : btVector3(0, 0, 0));
  }

  void ApplySettings(BodyEntry& b) {
    const Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    b.kinematic = rb.isKinematic();
    b.mass = rb.mass;
    b.drag = rb.drag;
    b.angularDrag = rb.angularDrag;
    b.useGravity = rb.useGravity;
    b.freezeRotation = rb.freezeRotation;
    int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (b.kinematic) {
      body.setMassProps(0, btVector3(0, 0, 0));
      flags |= btCollisionObject::CF_KINEMATIC_OBJECT;  // setMassProps(0) marks it static; it is not
    } else {
      const btScalar m = std::max(rb.mass, 1e-4f);
      btVector3 inertia(0, 0, 0);
      if (!b.parts.empty()) body.getCollisionShape()->calculateLocalInertia(m, inertia);
      body.setMassProps(m, inertia);
    }
    body.setCollisionFlags(flags);
    body.updateInertiaTensor();
    body.setDamping(Damping(rb.drag), Damping(rb.angularDrag));
    body.setAngularFactor(rb.freezeRotation ? 0 : 1);
    if (rb.freezeRotation) body.setAngularVelocity(btVector3(0, 0, 0));
    // Each body keeps its own gravity so that useGravity survives a change of the world's.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    ApplyGravity(b);
  }

  bool SettingsChanged(const BodyEntry& b) const {
    const Rigidbody& rb = *b.rigidbody;
    return b.mass != rb.mass || b.drag != rb.drag || b.angularDrag != rb.angularDrag || b.useGravity != rb.useGravity ||
           b.freezeRotation != rb.freezeRotation;
  }

  // A fast body sweeps a sphere a little smaller than itself, so it cannot pass through walls.
  void SetUpSweep(BodyEntry& b) {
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

  void BuildBody(BodyEntry& b) {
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
      for (ColliderEntry* p : b.parts) b.compound->addChildShape(Offset(p->center), p->shape.get());
      body.setCollisionShape(b.compound.get());
    }
    ApplySettings(b);
    ApplyMaterial(body, b.parts.empty() ? nullptr : b.parts[0]->collider);
    SetUpSweep(b);
    const Transform& t = b.rigidbody->transform();
    body.setWorldTransform(PoseOf(t) * Offset(b.center));
    body.setInterpolationWorldTransform(body.getWorldTransform());
    b.syncedVersion = t.version();
    world.addRigidBody(&body, kAllGroups, kAllGroups);
    body.forceActivationState(b.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body.activate(true);
  }

  // Bodies resting on a collider that changes must not sleep on in the air.
  void WakeTouching(const GameObject& object) {
    for (const Pair& p : previous) {
      const bool onA = &p.a->gameObject() == &object;
      if (!onA && &p.b->gameObject() != &object) continue;
      const ColliderEntry* other = EntryOf(onA ? *p.b : *p.a);
      if (other && other->owner) other->owner->body->activate(true);
    }
  }

  // Rebuilds every Bullet object of one scene object from its current colliders and body.
  void Restructure(GameObject& object) {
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
      c->friction = c->collider->friction;
      c->bounciness = c->collider->bounciness;
      if (body && !c->trigger) {
        body->parts.push_back(c.get());
      } else {
        MakeLone(*c);
      }
    }
    if (body) BuildBody(*body);
  }

  // Takes a Bullet object out and back in, so that its pairs are looked at afresh.
  void Reinsert(ColliderEntry& e) {
    if (e.lone) {
      world.removeCollisionObject(e.lone.get());
      world.addCollisionObject(e.lone.get(), kAllGroups, kAllGroups);
      return;
    }
    btRigidBody* body = e.owner->body.get();
    world.removeRigidBody(body);
    world.addRigidBody(body, kAllGroups, kAllGroups);
  }

  // ---- Before the step: what code changed since the last one

  bool ShapeStale(ColliderEntry& e) {
    const Collider& c = *e.collider;
    if (e.shapeVersion != c.shapeVersion()) return true;
    const Transform& t = c.transform();
    if (t.version() == e.scaleCheckedVersion) return false;
    e.scaleCheckedVersion = t.version();
    return t.lossyScale() != e.scale;
  }

  void SyncBody(BodyEntry& b) {
    if (SettingsChanged(b)) ApplySettings(b);
    const Transform& t = b.rigidbody->transform();
    if (t.version() == b.syncedVersion) return;
    b.syncedVersion = t.version();
    btRigidBody& body = *b.body;
    body.setWorldTransform(PoseOf(t) * Offset(b.center));
    // A kinematic body keeps its last pose as the start of its move, so Bullet gives it the
    // velocity that pushes what it meets; a dynamic body is teleported.
    if (b.kinematic) return;
    body.setInterpolationWorldTransform(body.getWorldTransform());
    body.activate(true);
  }

  void SyncLone(ColliderEntry& e) {
    const Transform& t = e.collider->transform();
    if (t.version() == e.syncedVersion) return;
    e.syncedVersion = t.version();
    e.lone->setWorldTransform(PoseOf(t) * Offset(e.center));
    // Once moved it counts as active: Bullet then refreshes its bounds and tests it against
    // sleeping bodies too.
    if (e.lone->getActivationState() == ISLAND_SLEEPING) e.lone->forceActivationState(ACTIVE_TAG);
    if (!e.trigger) WakeTouching(e.collider->gameObject());
  }

  void Sync() {
    for (auto& c : colliders) {
      if (ShapeStale(*c)) Restructure(c->collider->gameObject());
    }
    for (auto& c : colliders) SyncMaterial(*c);
    for (auto& b : bodies) SyncBody(*b);
    for (auto& c : colliders) {
      if (c->lone) SyncLone(*c);
    }
  }

  // ---- After the step

  void WriteBack() {
    for (auto& b : bodies) {
      if (b->kinematic || (!b->activeBeforeStep && !b->body->isActive())) continue;
      const btTransform pose = b->body->getWorldTransform() * Offset(-b->center);
      Transform& t = b->rigidbody->transform();
      t.SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
      b->syncedVersion = t.version();
    }
  }

  static bool Overlapping(const btPersistentManifold& m) {
    for (int i = 0; i < m.getNumContacts(); ++i) {
      if (m.getContactPoint(i).getDistance() < 0) return true;
    }
    return false;
  }

  void Gather() {
    current.clear();
    points.clear();
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
      const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
      if (m.getNumContacts() == 0) continue;
      const btCollisionObject& x = *m.getBody0();
      const btCollisionObject& y = *m.getBody1();
      const bool trigger = !x.hasContactResponse() || !y.hasContactResponse();
      if (trigger && !Overlapping(m)) continue;
      const btManifoldPoint& first = m.getContactPoint(0);
      Collider* cx = ColliderOf(x, first.m_index0);
      Collider* cy = ColliderOf(y, first.m_index1);
      if (!cx || !cy) continue;
      const bool swap = EntryOf(*cy)->id < EntryOf(*cx)->id;
      Pair p{};
      p.a = swap ? cy : cx;
      p.b = swap ? cx : cy;
      p.idA = EntryOf(*p.a)->id;
      p.idB = EntryOf(*p.b)->id;
      p.trigger = trigger;
      p.key = (uint64_t{p.idA} << 33) | (uint64_t{p.idB} << 1) | (trigger ? 1u : 0u);
      p.firstPoint = static_cast<uint32_t>(points.size());
      if (!trigger) AddPoints(m, swap, p);
      current.push_back(p);
    }
    std::sort(current.begin(), current.end(), [](const Pair& l, const Pair& r) { return l.key < r.key; });
    current.erase(std::unique(current.begin(), current.end(), [](const Pair& l, const Pair& r) { return l.key == r.key; }),
                  current.end());
  }

  void AddPoints(const btPersistentManifold& m, bool swap, Pair& p) {
    for (int i = 0; i < m.getNumContacts(); ++i) {
      const btManifoldPoint& mp = m.getContactPoint(i);
      // Bullet's normal points from body 1 toward body 0.
      const Vector3 normal = FromBullet(mp.m_normalWorldOnB);
      const Vector3 point = FromBullet((mp.getPositionWorldOnA() + mp.getPositionWorldOnB()) / 2);
      points.push_back({point, swap ? -normal : normal, mp.getDistance()});
      ++p.pointCount;
    }
  }

  void Diff() {
    events.clear();
    size_t i = 0, j = 0;
    while (i < current.size() || j < previous.size()) {
      if (j == previous.size() || (i < current.size() && current[i].key < previous[j].key)) {
        events.push_back({Phase::Enter, current[i++]});
      } else if (i == current.size() || previous[j].key < current[i].key) {
        events.push_back({Phase::Exit, previous[j++]});
      } else {
        events.push_back({Phase::Stay, current[i]});
        ++i;
        ++j;
      }
    }
    previous.swap(current);
  }

  // ---- Callbacks

  Vector3 VelocityOf(const BodyEntry* b, bool beforeStep) const {
    if (!b) return Vector3(0);
    return beforeStep ? b->preStepVelocity : FromBullet(b->body->getLinearVelocity());
  }

  // Every live component of the object, also when callbacks add components or switch some off.
  template <class F>
  static void ForEachLive(GameObject& object, F&& f) {
    const auto& list = object.components();
    const size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
      Component& c = *list[i];
      if (c.isActiveAndEnabled()) f(c);
    }
  }

  static void SendTrigger(Phase phase, Collider& self, Collider& other) {
    ForEachLive(self.gameObject(), [&](Component& c) {
      if (phase == Phase::Enter) c.OnTriggerEnter(other);
      if (phase == Phase::Stay) c.OnTriggerStay(other);
      if (phase == Phase::Exit) c.OnTriggerExit(other);
    });
  }

  static void SendCollision(Phase phase, GameObject& self, const Collision& collision) {
    ForEachLive(self, [&](Component& c) {
      if (phase == Phase::Enter) c.OnCollisionEnter(collision);
      if (phase == Phase::Stay) c.OnCollisionStay(collision);
      if (phase == Phase::Exit) c.OnCollisionExit(collision);
    });
  }

  // What self is told about other; selfOwner and otherOwner are their bodies (or null).
  void Describe(Collision& out, Collider& other, const BodyEntry* selfOwner, const BodyEntry* otherOwner, bool beforeStep) const {
    out.collider = &other;
    out.gameObject = &other.gameObject();
    out.rigidbody = otherOwner ? otherOwner->rigidbody : nullptr;
    out.relativeVelocity = VelocityOf(otherOwner, beforeStep) - VelocityOf(selfOwner, beforeStep);
    out.contacts.clear();
  }

  void SendPairCollision(const Event& e, bool toA) {
    const Pair& p = e.pair;
    Collider& self = toA ? *p.a : *p.b;
    Collider& other = toA ? *p.b : *p.a;
    Describe(scratch, other, EntryOf(self)->owner, EntryOf(other)->owner, e.phase == Phase::Enter);
    if (e.phase != Phase::Exit) {
      for (uint32_t i = 0; i < p.pointCount; ++i) {
        ContactPoint cp = points[p.firstPoint + i];
        if (!toA) cp.normal = -cp.normal;
        scratch.contacts.push_back(cp);
      }
    }
    SendCollision(e.phase, self.gameObject(), scratch);
  }

  void Dispatch() {
    // Callbacks may switch colliders off (they leave at once, with their Exit) or add new ones.
    for (size_t i = 0; i < events.size(); ++i) {
      const Event& e = events[i];
      for (bool toA : {true, false}) {
        if (!Registered(*e.pair.a, e.pair.idA) || !Registered(*e.pair.b, e.pair.idB)) break;
        if (e.pair.trigger) {
          SendTrigger(e.phase, toA ? *e.pair.a : *e.pair.b, toA ? *e.pair.b : *e.pair.a);
        } else {
          SendPairCollision(e, toA);
        }
      }
    }
  }

  // Ends every contact of a collider that is leaving the world. Its own object hears of it only
  // when the collider alone was switched off (a whole object going away is not told).
  void EndContacts(Collider& leaving, const BodyEntry* leavingOwner, std::vector<Pair>& ended) {
    const bool tellOwnObject = !leaving.enabled();
    for (const Pair& p : ended) {
      Collider& other = p.a == &leaving ? *p.b : *p.a;
      const unsigned otherId = p.a == &leaving ? p.idB : p.idA;
      for (bool toOther : {true, false}) {
        if (!Registered(other, otherId) || (!toOther && !tellOwnObject)) continue;
        if (p.trigger) {
          SendTrigger(Phase::Exit, toOther ? other : leaving, toOther ? leaving : other);
          continue;
        }
        Collision c;  // not the shared one: this may run inside another callback
        const BodyEntry* otherOwner = EntryOf(other)->owner;
        if (toOther) {
          Describe(c, leaving, otherOwner, leavingOwner, false);
        } else {
          Describe(c, other, leavingOwner, otherOwner, false);
        }
        SendCollision(Phase::Exit, toOther ? other.gameObject() : leaving.gameObject(), c);
      }
    }
  }

  Vector3 gravity{0, -9.81f, 0};
  btDefaultCollisionConfiguration configuration{PoolSizes()};
  CapsuleBoxContact capsuleBox;  // before the dispatcher, which keeps pointers into it
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world;
  Filter filter;
  btEmptyShape emptyShape;

  std::vector<std::unique_ptr<BodyEntry>> bodies;
  std::vector<std::unique_ptr<ColliderEntry>> colliders;
  std::vector<std::pair<const Collider*, const Collider*>> ignored;
  unsigned nextId = 1;

  std::vector<Pair> current, previous;
  std::vector<Event> events;
  std::vector<ContactPoint> points;
  Collision scratch;
};

PhysicsWorld::PhysicsWorld(Scene& scene) : SceneExtension(scene), impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

namespace {

void LimitSpin(btRigidBody& body, btScalar limit) {
  const btVector3 w = body.getAngularVelocity();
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
    b->preStepVelocity = FromBullet(b->body->getLinearVelocity());
    b->activeBeforeStep = b->body->isActive();
  }
  w.world.stepSimulation(dt, 0, dt);
  for (auto& b : w.bodies) {
    if (!b->kinematic) LimitSpin(*b->body, b->rigidbody->maxAngularVelocity);
  }
  w.WriteBack();
  w.Gather();
  w.Diff();
  w.Dispatch();
}

Vector3 PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::SetGravity(Vector3 g) {
  impl_->gravity = g;
  impl_->world.setGravity(ToBullet(g));
  for (auto& b : impl_->bodies) impl_->ApplyGravity(*b);
}

namespace {

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
  RayCallback(const btVector3& from, const btVector3& to, bool triggers)
      : ClosestRayResultCallback(from, to), hitTriggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
    return hitTriggers || static_cast<const btCollisionObject*>(proxy->m_clientObject)->hasContactResponse();
  }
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
  if (dir == Vector3(0) || !(maxDistance > 0)) return false;
  const float length = std::min(maxDistance, 1e6f);
  w.Sync();
  w.world.updateAabbs();
  const btVector3 from = ToBullet(origin), to = ToBullet(origin + dir * length);
  RayCallback ray(from, to, hitTriggers);
  w.world.rayTest(from, to, ray);
  if (!ray.hasHit()) return false;
  hit.point = FromBullet(ray.m_hitPointWorld);
  hit.normal = FromBullet(ray.m_hitNormalWorld);
  hit.distance = ray.m_closestHitFraction * length;
  hit.collider = Impl::ColliderOf(*ray.m_collisionObject, ray.child);
  hit.rigidbody = hit.collider ? hit.collider->attachedRigidbody() : nullptr;
  return hit.collider != nullptr;
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  Impl& w = *impl_;
  auto& rules = w.ignored;
  std::erase_if(rules, [&](const auto& r) {
    return (r.first == &a && r.second == &b) || (r.first == &b && r.second == &a);
  });
  if (ignore) rules.emplace_back(&a, &b);
  if (Impl::ColliderEntry* e = Impl::EntryOf(a)) w.Reinsert(*e);
}

bool PhysicsWorld::IsIgnoringCollision(const Collider& a, const Collider& b) const {
  return std::any_of(impl_->ignored.begin(), impl_->ignored.end(), [&](const auto& r) {
    return (r.first == &a && r.second == &b) || (r.first == &b && r.second == &a);
  });
}

void PhysicsWorld::AddCollider(Collider& collider) {
  Impl& w = *impl_;
  if (collider.native()) return;
  auto entry = std::make_unique<Impl::ColliderEntry>();
  entry->collider = &collider;
  entry->id = w.nextId++;
  collider.SetNative(entry.get());
  w.colliders.push_back(std::move(entry));
  w.Restructure(collider.gameObject());
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  Impl& w = *impl_;
  Impl::ColliderEntry* entry = Impl::EntryOf(collider);
  if (!entry) return;
  std::vector<Impl::Pair> ended;
  std::erase_if(w.previous, [&](const Impl::Pair& p) {
    if (p.a != &collider && p.b != &collider) return false;
    ended.push_back(p);
    return true;
  });
  const Impl::BodyEntry* leavingOwner = entry->owner;
  auto it = std::find_if(w.colliders.begin(), w.colliders.end(), [&](const auto& c) { return c.get() == entry; });
  std::unique_ptr<Impl::ColliderEntry> leaving = std::move(*it);
  w.colliders.erase(it);
  collider.SetNative(nullptr);
  if (leaving->lone) w.world.removeCollisionObject(leaving->lone.get());
  // The body (if any) drops the shape before the shape goes.
  w.Restructure(collider.gameObject());
  w.EndContacts(collider, leavingOwner, ended);
}

void PhysicsWorld::AddBody(Rigidbody& rb) {
  Impl& w = *impl_;
  if (rb.native()) return;
  auto entry = std::make_unique<Impl::BodyEntry>();
  entry->rigidbody = &rb;
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &w.emptyShape);
  entry->body = std::make_unique<btRigidBody>(info);
  entry->body->setUserIndex(kBodyNode);
  entry->body->setUserPointer(entry.get());
  entry->body->setSleepingThresholds(0.1f, 0.1f);
  rb.SetNative(entry->body.get());
  btRigidBody& body = *entry->body;
  w.bodies.push_back(std::move(entry));
  w.Restructure(rb.gameObject());
  body.setLinearVelocity(ToBullet(rb.pendingVelocity()));
  body.setAngularVelocity(ToBullet(rb.pendingAngularVelocity()) * body.getAngularFactor());
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
  Impl& w = *impl_;
  auto it = std::find_if(w.bodies.begin(), w.bodies.end(), [&](const auto& b) { return b->rigidbody == &rb; });
  if (it == w.bodies.end()) return;
  std::unique_ptr<Impl::BodyEntry> leaving = std::move(*it);
  w.bodies.erase(it);
  if (leaving->body->isInWorld()) w.world.removeRigidBody(leaving->body.get());
  rb.SetNative(nullptr);
  // Its colliders stay, now as static ones.
  w.Restructure(rb.gameObject());
}

void PhysicsWorld::BodyChanged(Rigidbody& rb) { impl_->Restructure(rb.gameObject()); }

void PhysicsWorld::Forget(const Collider& collider) {
  std::erase_if(impl_->ignored, [&](const auto& r) { return r.first == &collider || r.second == &collider; });
}

}  // namespace engine
