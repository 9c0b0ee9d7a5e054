/*
 * Tests a capsule against a box by first trying a single face of the box, and falls back on
 * Bullet's convex test when no face qualifies. Register hands the dispatcher two factories, one
 * for each order of the pair, and each factory builds an algorithm that keeps one contact manifold
 * for as long as the pair lasts. Both tests write into that manifold, so contact points carry over
 * when a capsule moves from a face to an edge and back. Which object is the box is fixed at
 * creation, and it decides the sign and place of the contact.
 */
#include "engine/physics/CapsuleBoxContact.h"

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>

#include <algorithm>
#include <memory>
#include <new>

namespace engine {
namespace {

// Adds the contact of a capsule against the box face it lies over, if it lies over one with less
// depth than its clearance from the face's edges (so that face is the way out). False otherwise.
bool FaceContact(const btCollisionObjectWrapper& capsule, const btCollisionObjectWrapper& box, bool boxFirst,
                 btManifoldResult& result) {
  const btTransform& boxPose = box.getWorldTransform();
  const btTransform& capsulePose = capsule.getWorldTransform();
  const btVector3 half = static_cast<const btBoxShape*>(box.getCollisionShape())->getHalfExtentsWithMargin();
  const auto& shape = *static_cast<const btConvexShape*>(capsule.getCollisionShape());
  btVector3 lo, hi;
  // The capsule's bounds are taken in the box's own frame, where the faces lie at plus and minus
  // half, so the tests below need only compare coordinates.
  shape.getAabb(boxPose.inverseTimes(capsulePose), lo, hi);
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    // The smallest gap between the capsule's bounds and the four side planes around this axis; it
    // is negative as soon as the capsule overhangs one of them.
    const btScalar clearance = std::min({half[u] - hi[u], half[u] + lo[u], half[v] - hi[v], half[v] + lo[v]});
    if (clearance < 0) continue;
    for (const btScalar side : {btScalar(1), btScalar(-1)}) {
      const btScalar depth = side > 0 ? half[axis] - lo[axis] : half[axis] + hi[axis];
      // With half (5, 1, 5), lo.y 0.9 and hi.x 2 as the tightest side, the top face has depth 0.1
      // and clearance 3, so it is taken. A depth past the box's middle is left to the general
      // test. A capsule hovering above has a negative depth and passes too.
      if (depth > clearance || depth > half[axis]) continue;
      const btVector3 normal = boxPose.getBasis().getColumn(axis) * side;  // out of the box
      // A support query works in the capsule's own frame, so the direction is turned by the
      // transposed basis, which is the inverse of a rotation.
      const btVector3 deepest = capsulePose * shape.localGetSupportingVertex(capsulePose.getBasis().transpose() * -normal);
      btVector3 faceCentre(0, 0, 0);
      faceCentre[axis] = side * half[axis];
      // Negative when the capsule is below the face. It is measured from the support point, not
      // taken from depth, which rests on the bounds.
      const btScalar distance = normal.dot(deepest - boxPose * faceCentre);
      // Bullet wants the normal on the second object and the point on its surface.
      if (boxFirst) {
        result.addContactPoint(-normal, deepest, distance);
      } else {
        result.addContactPoint(normal, deepest - normal * distance, distance);
      }
      return true;
    }
  }
  return false;
}

class CapsuleBoxAlgorithm : public btCollisionAlgorithm {
 public:
  CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
                      const btCollisionObjectWrapper* b, bool boxFirst, btConvexPenetrationDepthSolver* depthSolver)
      : btCollisionAlgorithm(info),
        manifold_(m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject())),
        boxFirst_(boxFirst),
        depthSolver_(depthSolver) {}
  ~CapsuleBoxAlgorithm() override {
    // The general algorithm works on this same manifold, so it goes before the manifold is
    // released.
    general_.reset();
    m_dispatcher->releaseManifold(manifold_);
  }

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b, const btDispatcherInfo& info,
                        btManifoldResult* result) override {
    // The result needs its manifold before either test adds a point to it.
    result->setPersistentManifold(manifold_);
    if (!FaceContact(boxFirst_ ? *b : *a, boxFirst_ ? *a : *b, boxFirst_, *result)) General(a, b).processCollision(a, b, info, result);
    // Old points are re-measured and dropped once they have drifted apart. Bullet's convex
    // algorithm does this only for a manifold it made itself, so it has to happen here.
    result->refreshContactPoints();
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&, btManifoldResult*) override {
    // One stands for the whole motion being free, so this pair never shortens a sweep.
    return 1;
  }

  void getAllContactManifolds(btManifoldArray& manifolds) override { manifolds.push_back(manifold_); }

 private:
  // Bullet's convex test on the same manifold; made the first time a capsule leaves the faces.
  btConvexConvexAlgorithm& General(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) {
    if (!general_) {
      const btCollisionAlgorithmConstructionInfo info(m_dispatcher, 0);
      // The settings of Bullet's default configuration.
      general_ = std::make_unique<btConvexConvexAlgorithm>(manifold_, info, a, b, depthSolver_, 0, 3);
    }
    return *general_;
  }

  btPersistentManifold* manifold_;
  bool boxFirst_;
  btConvexPenetrationDepthSolver* depthSolver_;
  std::unique_ptr<btConvexConvexAlgorithm> general_;
};

}  // namespace

btCollisionAlgorithm* CapsuleBoxContact::CreateFunc::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                              const btCollisionObjectWrapper* a,
                                                                              const btCollisionObjectWrapper* b) {
  void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxAlgorithm));
  // The object is built in the dispatcher's memory, which the dispatcher also takes back.
  // m_swapped tells the algorithm that the box comes first.
  return new (memory) CapsuleBoxAlgorithm(info, a, b, m_swapped, depthSolver);
}

void CapsuleBoxContact::Register(btCollisionDispatcher& dispatcher) {
  // The dispatcher and the factories keep plain pointers into this object, so it must not move or
  // go away while they are in use.
  capsuleFirst_.depthSolver = &depthSolver_;
  boxFirst_.depthSolver = &depthSolver_;
  boxFirst_.m_swapped = true;
  dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &capsuleFirst_);
  dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, &boxFirst_);
}

}  // namespace engine
