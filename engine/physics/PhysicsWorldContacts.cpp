// The physics world's contact events: the pairs touching after a step, compared with the step
// before, and told to the components of both objects as Enter, Stay and Exit.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using physics::BodyEntry;
using physics::ColliderEntry;

bool PhysicsWorld::Impl::Overlapping(const btPersistentManifold& m) {
  for (int i = 0; i < m.getNumContacts(); ++i) {
    if (m.getContactPoint(i).getDistance() < 0) return true;
  }
  return false;
}

void PhysicsWorld::Impl::Gather() {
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
  current.erase(
      std::unique(current.begin(), current.end(), [](const Pair& l, const Pair& r) { return l.key == r.key; }),
      current.end());
}

void PhysicsWorld::Impl::AddPoints(const btPersistentManifold& m, bool swap, Pair& p) {
  for (int i = 0; i < m.getNumContacts(); ++i) {
    const btManifoldPoint& mp = m.getContactPoint(i);
    // Bullet's normal points from body 1 toward body 0.
    const Vector3 normal = FromBullet(mp.m_normalWorldOnB);
    const Vector3 point = FromBullet((mp.getPositionWorldOnA() + mp.getPositionWorldOnB()) / 2);
    points.push_back({point, swap ? -normal : normal, mp.getDistance()});
    ++p.pointCount;
  }
}

void PhysicsWorld::Impl::Diff() {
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

Vector3 PhysicsWorld::Impl::VelocityOf(const BodyEntry* b, bool beforeStep) const {
  if (!b) return Vector3(0);
  return beforeStep ? b->preStepVelocity : FromBullet(b->body->getLinearVelocity());
}

// Every live component of the object, also when callbacks add components or switch some off.
template <class F>
void PhysicsWorld::Impl::ForEachLive(GameObject& object, F&& f) {
  const auto& list = object.components();
  const size_t n = list.size();
  for (size_t i = 0; i < n && i < list.size(); ++i) {
    Component& c = *list[i];
    if (c.isActiveAndEnabled()) f(c);
  }
}

void PhysicsWorld::Impl::SendTrigger(Phase phase, Collider& self, Collider& other) {
  ForEachLive(self.gameObject(), [&](Component& c) {
    if (phase == Phase::Enter) c.OnTriggerEnter(other);
    if (phase == Phase::Stay) c.OnTriggerStay(other);
    if (phase == Phase::Exit) c.OnTriggerExit(other);
  });
}

void PhysicsWorld::Impl::SendCollision(Phase phase, GameObject& self, const Collision& collision) {
  ForEachLive(self, [&](Component& c) {
    if (phase == Phase::Enter) c.OnCollisionEnter(collision);
    if (phase == Phase::Stay) c.OnCollisionStay(collision);
    if (phase == Phase::Exit) c.OnCollisionExit(collision);
  });
}

// What self is told about other; selfOwner and otherOwner are their bodies (or null).
void PhysicsWorld::Impl::Describe(Collision& out, Collider& other, const BodyEntry* selfOwner,
                                  const BodyEntry* otherOwner, bool beforeStep) const {
  out.collider = &other;
  out.gameObject = &other.gameObject();
  out.rigidbody = otherOwner ? otherOwner->rigidbody : nullptr;
  out.relativeVelocity = VelocityOf(otherOwner, beforeStep) - VelocityOf(selfOwner, beforeStep);
  out.contacts.clear();
}

void PhysicsWorld::Impl::SendPairCollision(const Event& e, bool toA) {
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

void PhysicsWorld::Impl::Dispatch() {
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
void PhysicsWorld::Impl::EndContacts(Collider& leaving, const BodyEntry* leavingOwner, std::vector<Pair>& ended) {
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

}  // namespace engine
