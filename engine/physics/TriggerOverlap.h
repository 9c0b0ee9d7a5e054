#pragma once
// The narrow phase of pairs with a trigger (internal to the physics layer). A trigger only needs
// to know whether it overlaps a shape, so convex pairs are tested by GJK alone, without the
// penetration depth and contact points a collision needs (those cost most of a step when bodies
// stand deep inside large trigger zones).
#include <btBulletCollisionCommon.h>

namespace engine {

/// Bullet's near callback, except for convex pairs with a trigger: their manifold holds one
/// point at negative distance while the shapes overlap, and none while they are apart.
void TriggerAwareNearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);

}  // namespace engine
