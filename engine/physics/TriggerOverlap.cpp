#include "engine/physics/TriggerOverlap.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <array>
#include <cmath>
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

// Squared distance from a point to the box of half extents h about the origin.
btScalar PointBoxDistance2(const btVector3& p, const btVector3& h) {
  btScalar d2 = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const btScalar out = std::max(std::abs(p[axis]) - h[axis], btScalar(0));
    d2 += out * out;
  }
  return d2;
}

// Squared distance from the segment a..b to the box of half extents h about the origin. Between
// the points where the segment crosses the planes of the box's faces, each coordinate stays on
// one side of its slab, so the squared distance is a quadratic there: the least over the segment
// is the least of those quadratics' low points, each clamped to its stretch.
btScalar SegmentBoxDistance2(const btVector3& a, const btVector3& b, const btVector3& h) {
  const btVector3 d = b - a;
  // The ends and up to six crossings; unused places stay at the end, as empty stretches.
  std::array<btScalar, 8> cuts;
  cuts.fill(1);
  cuts[0] = 0;
  size_t count = 2;
  for (int axis = 0; axis < 3; ++axis) {
    if (d[axis] == 0) continue;
    for (const btScalar side : {h[axis], -h[axis]}) {
      const btScalar t = (side - a[axis]) / d[axis];
      if (t > 0 && t < 1) cuts[count++] = t;
    }
  }
  std::sort(cuts.begin(), cuts.end());
  btScalar best = PointBoxDistance2(a, h);
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    const btScalar from = cuts[i], to = cuts[i + 1];
    const btVector3 middle = a + d * ((from + to) / 2);
    btScalar slope = 0, curve = 0;  // of the quadratic, halved: curve t^2 + 2 slope t + ...
    for (int axis = 0; axis < 3; ++axis) {
      if (std::abs(middle[axis]) <= h[axis]) continue;
      const btScalar face = middle[axis] > 0 ? h[axis] : -h[axis];
      curve += d[axis] * d[axis];
      slope += d[axis] * (a[axis] - face);
    }
    const btScalar t = curve > 0 ? std::clamp(-slope / curve, from, to) : from;
    best = std::min({best, PointBoxDistance2(a + d * t, h), PointBoxDistance2(a + d * to, h)});
  }
  return best;
}

// A sphere or a capsule against a box, exactly: the distance between their cores (a point or a
// segment, and the box inside its margin) against the sum of their margins, as GJK measures it,
// for about a tenth of GJK's cost.
std::optional<bool> RoundAgainstBoxTest(const btCollisionObjectWrapper& box, const btCollisionObjectWrapper& round) {
  if (box.getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return std::nullopt;
  const btCollisionShape& shape = *round.getCollisionShape();
  const btTransform local = box.getWorldTransform().inverseTimes(round.getWorldTransform());
  btVector3 ends[2] = {local.getOrigin(), local.getOrigin()};
  if (shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
    const auto& capsule = static_cast<const btCapsuleShape&>(shape);
    btVector3 along(0, 0, 0);
    along[capsule.getUpAxis()] = capsule.getHalfHeight();
    ends[0] = local * along;
    ends[1] = local * -along;
  } else if (shape.getShapeType() != SPHERE_SHAPE_PROXYTYPE) {
    return std::nullopt;
  }
  const auto& boxShape = static_cast<const btBoxShape&>(*box.getCollisionShape());
  const btScalar reach = static_cast<const btConvexShape&>(shape).getMargin() + boxShape.getMargin();
  return SegmentBoxDistance2(ends[0], ends[1], boxShape.getHalfExtentsWithoutMargin()) < reach * reach;
}

bool Overlap(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b) {
  if (const std::optional<bool> decided = BoxBoundsTest(a, b)) return *decided;
  if (const std::optional<bool> decided = BoxBoundsTest(b, a)) return *decided;
  if (const std::optional<bool> decided = RoundAgainstBoxTest(a, b)) return *decided;
  if (const std::optional<bool> decided = RoundAgainstBoxTest(b, a)) return *decided;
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
  OverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObject* a,
                   const btCollisionObject* b)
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

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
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
