#pragma once
// The physics world's own state, shared by its three sources: PhysicsWorld.cpp (the world's
// calls), PhysicsWorldBodies.cpp (building Bullet objects and keeping them in step with the scene)
// and PhysicsWorldContacts.cpp (contact and trigger events). Rigidbody and Collider reach their
// entries through it. Nothing outside engine/physics includes it.
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CapsuleBoxContact.h"
#include "engine/physics/CentredPose.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

namespace physics {

struct BodyEntry;

/// Sets a setting of a body or collider; true when its value changed (the caller then flags it).
template <class T>
bool Assign(T& field, T value) {
  if (field == value) return false;
  field = value;
  return true;
}

// A collider in the world. Its component raises the change flags; the world acts on them before
// the next step, so several changes in one frame cost one rebuild.
struct ColliderEntry {
  Collider* collider;
  const Transform* transform;  // of the collider's object, read every step
  unsigned id;
  std::unique_ptr<btCollisionShape> shape;
  Vector3 center{0};  // scaled, in the object's frame
  CentredPose pose;   // of the lone object
  Vector3 scale{1};
  unsigned long long scaleCheckedVersion = 0;
  // The transform's version, read once at the start of each Sync: nothing in it writes a pose.
  unsigned long long version = 0;
  bool trigger = false;
  // The body on the same object, if any: its shape holds this collider unless it is a trigger.
  BodyEntry* owner = nullptr;
  // The collider's own Bullet object when it is not part of a body (static or trigger).
  std::unique_ptr<btCollisionObject> lone;
  unsigned long long syncedVersion = 0;
  bool shapeChanged = false;     // size, centre, axis or trigger flag: its object is rebuilt
  bool materialChanged = false;  // friction or bounciness
};

// A body in the world, flagged by its component the same way.
struct BodyEntry {
  Rigidbody* rigidbody;
  Transform* transform;  // of the body's object, read and written every step
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<ColliderEntry*> parts;
  Vector3 center{0};  // the body's origin (centre of mass) in the object's frame
  CentredPose pose;
  unsigned long long syncedVersion = 0;
  Vector3 preStepVelocity{0};
  bool activeBeforeStep = false;
  bool kinematic = false;        // as last given to Bullet
  bool settingsChanged = false;  // mass, drag, gravity or frozen rotation
};

}  // namespace physics

struct PhysicsWorld::Impl {
  using BodyEntry = physics::BodyEntry;
  using ColliderEntry = physics::ColliderEntry;

  // What a Bullet object's user index says its user pointer is.
  static constexpr int kBodyNode = 1;
  static constexpr int kColliderNode = 2;
  static constexpr int kAllGroups = btBroadphaseProxy::AllFilter;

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

  Impl();
  ~Impl();

  // ---- Lookups (PhysicsWorldBodies.cpp)

  static ColliderEntry* EntryOf(const Collider& c) { return c.entry_; }

  static bool Registered(const Collider& c, unsigned id) { return EntryOf(c) && EntryOf(c)->id == id; }

  BodyEntry* FindBody(const GameObject& object) const;

  static bool HasCollider(const btCollisionObject& node, const Collider* c);

  // The collider of a Bullet object; child is the compound child index Bullet reports.
  static Collider* ColliderOf(const btCollisionObject& node, int child);

  struct NodeInfo {
    const GameObject* object;
    bool hasBody, dynamic, trigger;
    int layer;
  };

  static NodeInfo Info(const btCollisionObject& node);

  bool NeedsPair(const btCollisionObject& x, const btCollisionObject& y) const;

  // ---- Building Bullet objects and keeping them in step (PhysicsWorldBodies.cpp)

  void BuildShape(ColliderEntry& e);

  void ApplyMaterial(btCollisionObject& node, const Collider* c);

  void SyncMaterial(ColliderEntry& e);

  void MakeLone(ColliderEntry& e);

  void ApplyGravity(BodyEntry& b);

  void ApplySettings(BodyEntry& b);

  // A fast body sweeps a sphere a little smaller than itself, so it cannot pass through walls.
  void SetUpSweep(BodyEntry& b);

  void BuildBody(BodyEntry& b);

  // Bodies resting on a collider that changes must not sleep on in the air.
  void WakeTouching(const GameObject& object);

  // Rebuilds every Bullet object of one scene object from its current colliders and body.
  void Restructure(GameObject& object);

  // Takes a Bullet object out and back in, so that its pairs are looked at afresh.
  void Reinsert(ColliderEntry& e);

  void SyncBody(BodyEntry& b);

  void SyncLone(ColliderEntry& e);

  // Applies what code changed since the last step: rebuilt objects, materials, settings, poses.
  void Sync();

  // Writes dynamic bodies' poses back to their transforms after the step.
  void WriteBack();

  // ---- Contacts and their events (PhysicsWorldContacts.cpp)

  static bool Overlapping(const btPersistentManifold& m);

  void Gather();

  void AddPoints(const btPersistentManifold& m, bool swap, Pair& p);

  void Diff();

  Vector3 VelocityOf(const BodyEntry* b, bool beforeStep) const;

  // Every live component of the object, also when callbacks add components or switch some off.
  template <class F>
  static void ForEachLive(GameObject& object, F&& f);

  static void SendTrigger(Phase phase, Collider& self, Collider& other);

  static void SendCollision(Phase phase, GameObject& self, const Collision& collision);

  // What self is told about other; selfOwner and otherOwner are their bodies (or null).
  void Describe(Collision& out, Collider& other, const BodyEntry* selfOwner, const BodyEntry* otherOwner,
                bool beforeStep) const;

  void SendPairCollision(const Event& e, bool toA);

  void Dispatch();

  // Ends every contact of a collider that is leaving the world. Its own object hears of it only
  // when the collider alone was switched off (a whole object going away is not told).
  void EndContacts(Collider& leaving, const BodyEntry* leavingOwner, std::vector<Pair>& ended);

  Vector3 gravity{0, -9.81f, 0};
  btDefaultCollisionConfiguration configuration;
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
  // Bit j of layerMeets[i]: colliders of layers i and j may pair.
  std::array<uint32_t, Collider::kLayerCount> layerMeets;
  unsigned nextId = 1;

  std::vector<Pair> current, previous;
  std::vector<Event> events;
  std::vector<ContactPoint> points;
  Collision scratch;
};

}  // namespace engine
