#pragma once
// Collision shapes on Bullet. A collider without a Rigidbody on its object is static; a trigger
// reports overlaps (OnTrigger*) instead of colliding.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody;

/// Bounds in world space.
struct Bounds {
  Vector3 center{0};
  Vector3 extents{0};
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  Vector3 size() const { return extents * 2.0f; }
  bool Contains(Vector3 p) const;
};

class Collider : public Component {
 public:
  ~Collider() override;
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  /// The body this collider belongs to (on the same object), or null.
  Rigidbody* attachedRigidbody() const;
  /// Axis-aligned world bounds of the shape.
  virtual Bounds bounds() const = 0;
  /// Bounciness 0..1 and friction of the surface.
  float bounciness = 0;
  float friction = 0.5f;

  void OnEnable() override;
  void OnDisable() override;

  /// Internal: the world rebuilds the shape when this changes.
  unsigned shapeVersion() const { return shapeVersion_; }

 protected:
  void ShapeChanged();

 private:
  bool isTrigger_ = false;
  unsigned shapeVersion_ = 0;
};

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float r);
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 c);
  Bounds bounds() const override;

 private:
  float radius_ = 0.5f;
  Vector3 center_{0};
};

class CapsuleCollider : public Collider {
 public:
  /// 0 along x, 1 along y, 2 along z (of the object's own frame).
  int direction() const { return direction_; }
  void SetDirection(int axis);
  float radius() const { return radius_; }
  void SetRadius(float r);
  /// Total height, end to end, including the caps.
  float height() const { return height_; }
  void SetHeight(float h);
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 c);
  Bounds bounds() const override;

 private:
  int direction_ = 1;
  float radius_ = 0.5f;
  float height_ = 2;
  Vector3 center_{0};
};

class BoxCollider : public Collider {
 public:
  Vector3 size() const { return size_; }
  void SetSize(Vector3 s);
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 c);
  Bounds bounds() const override;

 private:
  Vector3 size_{1};
  Vector3 center_{0};
};

}  // namespace engine
