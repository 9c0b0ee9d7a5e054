#pragma once
// The narrow phase of a capsule against a box (internal to the physics layer). Players stand on
// the ground box all match long; while a capsule lies over one face of a box, the contact is the
// capsule's lowest point against that face's plane, found with one support query instead of GJK.
// Anywhere else (over an edge or corner, or deep inside) Bullet's general convex test runs.
#include <btBulletCollisionCommon.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>

namespace engine {

class CapsuleBoxContact {
 public:
  /// Makes the dispatcher use this test for capsule-box pairs (both orders). Lives as long as the dispatcher.
  void Register(btCollisionDispatcher& dispatcher);

  struct CreateFunc : btCollisionAlgorithmCreateFunc {
    btConvexPenetrationDepthSolver* depthSolver = nullptr;
    /// Bullet's factory hook: a new algorithm for one pair, from the dispatcher's pool.
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override;
  };

 private:
  btGjkEpaPenetrationDepthSolver depthSolver_;
  CreateFunc capsuleFirst_, boxFirst_;
};

}  // namespace engine
