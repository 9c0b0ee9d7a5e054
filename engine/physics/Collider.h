#pragma once
// Collision shapes on Bullet. A collider without a Rigidbody on its object is static; a trigger
// reports overlaps (OnTrigger*) instead of colliding.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody;

namespace physics {
struct ColliderEntry;
}  // namespace physics

/// Bounds in world space.
struct Bounds {
  Vector3 center{0};
  Vector3 extents{0};
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  Vector3 size() const { return extents * 2.0f; }
  /// Whether a point lies inside or on the box.
  bool Contains(Vector3 p) const;
};

class Collider : public Component {
 public:
  /// Collision layers are 0 to kLayerCount - 1.
  static constexpr int kLayerCount = 32;

  ~Collider() override;
  /// Whether overlaps are reported instead of collided with.
  bool isTrigger() const { return isTrigger_; }
  /// A trigger reports overlaps (OnTrigger*) and takes no collision response.
  void SetTrigger(bool trigger);
  /// The body this collider belongs to (on the same object), or null.
  Rigidbody* attachedRigidbody() const;
  /// Axis-aligned world bounds of the shape.
  virtual Bounds bounds() const = 0;
  /// Bounciness 0..1 of the surface; two surfaces meet with the average of theirs.
  float bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);
  /// Friction of the surface; two surfaces meet with the average of theirs.
  float friction() const { return friction_; }
  void SetFriction(float friction);
  /// The collision layer (0 at start). Two layers the world keeps apart never meet
  /// (PhysicsWorld::IgnoreLayerCollision); a body of several colliders goes by its first one's.
  int layer() const { return layer_; }
  /// Sets the layer; one outside 0 to kLayerCount - 1 is clamped into it.
  void SetLayer(int layer);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Flags the collider's entry, so the world rebuilds its object's shapes before the next step.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  // Flags the entry, so the world gives the object its new friction and bounciness.
  void MaterialChanged();

  bool isTrigger_ = false;
  float bounciness_ = 0;
  float friction_ = 0.5f;
  int layer_ = 0;
  // The world's record of the collider; null while it is not in a world.
  physics::ColliderEntry* entry_ = nullptr;
};

/// A sphere; its radius scales with the largest absolute scale of the transform.
class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  /// Radius in the object's units.
  void SetRadius(float r);
  Vector3 center() const { return center_; }
  /// Centre in the object's own frame.
  void SetCenter(Vector3 c);
  Bounds bounds() const override;

 private:
  float radius_ = 0.5f;
  Vector3 center_{0};
};

/// A capsule along one of the object's axes; may be resized every step (the world rebuilds it).
class CapsuleCollider : public Collider {
 public:
  /// The axis of the object's own frame the capsule lies along.
  Axis direction() const { return direction_; }
  void SetDirection(Axis axis);
  float radius() const { return radius_; }
  /// Radius of the caps and the body.
  void SetRadius(float r);
  /// Total height, end to end, including the caps.
  float height() const { return height_; }
  /// Sets the total height; a height below twice the radius makes a sphere.
  void SetHeight(float h);
  Vector3 center() const { return center_; }
  /// Centre in the object's own frame.
  void SetCenter(Vector3 c);
  Bounds bounds() const override;

 private:
  Axis direction_ = Axis::Y;
  float radius_ = 0.5f;
  float height_ = 2;
  Vector3 center_{0};
};

/// A box aligned with the object's axes.
class BoxCollider : public Collider {
 public:
  Vector3 size() const { return size_; }
  /// Full edge lengths in the object's units.
  void SetSize(Vector3 s);
  Vector3 center() const { return center_; }
  /// Centre in the object's own frame.
  void SetCenter(Vector3 c);
  Bounds bounds() const override;

 private:
  Vector3 size_{1};
  Vector3 center_{0};
};

}  // namespace engine
