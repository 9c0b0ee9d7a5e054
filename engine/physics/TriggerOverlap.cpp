#include "engine/physics/TriggerOverlap.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <new>
#include <optional>

namespace engine {
namespace {

// Depth reported for an overlap; only its sign is read.
constexpr btScalar kOverlapDepth = -1e-3f;

// A box decides most pairs from the other shape's bounds taken in the box's own frame: bounds
// wholly inside it mean an overlap, bounds clear of it mean none. Players standing in a camera
// zone are the common case; only a shape across a face of the box is left to GJK.
std::optional<bool> BoxBoundsTest(const btCollisionObjectWrapper& box, const btCollisionObjectWrapper& other) {
  if (box.getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return std::nullopt;
  const btVector3 half = static_cast<const btBoxShape*>(box.getCollisionShape())->getHalfExtentsWithMargin();
  btVector3 min, max;
  other.getCollisionShape()->getAabb(box.getWorldTransform().inverseTimes(other.getWorldTransform()), min, max);
  bool inside = true;
  for (int axis = 0; axis < 3; ++axis) {
    if (min[axis] > half[axis] || max[axis] < -half[axis]) return false;
    inside = inside && min[axis] >= -half[axis] && max[axis] <= half[axis];
  }
  if (inside) return true;
  return std::nullopt;
}

bool Overlap(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b) {
  if (const std::optional<bool> decided = BoxBoundsTest(a, b)) return *decided;
  if (const std::optional<bool> decided = BoxBoundsTest(b, a)) return *decided;
  const auto* shapeA = static_cast<const btConvexShape*>(a.getCollisionShape());
  const auto* shapeB = static_cast<const btConvexShape*>(b.getCollisionShape());
  const btTransform& poseA = a.getWorldTransform();
  const btTransform& poseB = b.getWorldTransform();
  btGjkEpaSolver2::sResults result;
  // The distance is between the shapes' cores; their margins (a capsule's radius, a box's
  // rounded skin) lie around them.
  if (!btGjkEpaSolver2::Distance(shapeA, poseA, shapeB, poseB, poseB.getOrigin() - poseA.getOrigin(), result)) {
    return true;  // the cores intersect (or GJK could not tell them apart)
  }
  return result.distance < shapeA->getMargin() + shapeB->getMargin();
}

class OverlapAlgorithm : public btCollisionAlgorithm {
 public:
  OverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObject* a, const btCollisionObject* b)
      : btCollisionAlgorithm(info), manifold_(m_dispatcher->getNewManifold(a, b)) {}
  ~OverlapAlgorithm() override { m_dispatcher->releaseManifold(manifold_); }

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b, const btDispatcherInfo&,
                        btManifoldResult* result) override {
    result->setPersistentManifold(manifold_);
    manifold_->clearManifold();
    if (!Overlap(*a, *b)) return;
    const btVector3 between = (a->getWorldTransform().getOrigin() + b->getWorldTransform().getOrigin()) / 2;
    result->addContactPoint(btVector3(0, 1, 0), between, kOverlapDepth);
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&, btManifoldResult*) override {
    return 1;
  }

  void getAllContactManifolds(btManifoldArray& manifolds) override { manifolds.push_back(manifold_); }

 private:
  btPersistentManifold* manifold_;
};

}  // namespace

void TriggerAwareNearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  const bool trigger = !a->hasContactResponse() || !b->hasContactResponse();
  // Compound bodies report which of their parts overlaps; Bullet's own narrow phase does that.
  if (!trigger || !a->getCollisionShape()->isConvex() || !b->getCollisionShape()->isConvex()) {
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    return;
  }
  if (!dispatcher.needsCollision(a, b)) return;
  const btCollisionObjectWrapper wrapA(nullptr, a->getCollisionShape(), a, a->getWorldTransform(), -1, -1);
  const btCollisionObjectWrapper wrapB(nullptr, b->getCollisionShape(), b, b->getWorldTransform(), -1, -1);
  if (!pair.m_algorithm) {
    // Freed by Bullet's pair cache like its own algorithms (destructor, then the dispatcher's pool).
    const btCollisionAlgorithmConstructionInfo construction(&dispatcher, 0);
    void* memory = dispatcher.allocateCollisionAlgorithm(sizeof(OverlapAlgorithm));
    pair.m_algorithm = new (memory) OverlapAlgorithm(construction, a, b);
  }
  btManifoldResult result(&wrapA, &wrapB);
  pair.m_algorithm->processCollision(&wrapA, &wrapB, info, &result);
}

}  // namespace engine
