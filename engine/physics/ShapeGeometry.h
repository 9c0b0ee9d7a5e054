#pragma once
// Collider shapes with the transform's scale applied, in the object's own (unscaled) frame.
// Shared by the colliders' bounds and the physics world's Bullet shapes.
#include "engine/core/Math.h"

namespace engine {

class SphereCollider;
class CapsuleCollider;
class BoxCollider;

struct ScaledSphere {
  Vector3 center;
  float radius;
};

struct ScaledCapsule {
  Vector3 center;
  int axis;
  float radius;
  /// Length of the straight part between the caps' centres (0 for a sphere).
  float segment;
};

struct ScaledBox {
  Vector3 center;
  Vector3 halfExtents;
};

/// The radius scales with the largest absolute scale, as a sphere cannot stretch.
ScaledSphere Scaled(const SphereCollider& sphere, Vector3 scale);
/// The radius scales with the larger of the two cross axes, the height with the capsule's axis.
ScaledCapsule Scaled(const CapsuleCollider& capsule, Vector3 scale);
ScaledBox Scaled(const BoxCollider& box, Vector3 scale);

}  // namespace engine
