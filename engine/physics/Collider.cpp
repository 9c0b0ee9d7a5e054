/*
 * Holds the settings of the collider shapes and works out their size and bounds in the world.
 * Setters change nothing in Bullet themselves: they store the value and raise a flag on the
 * collider's entry, which the world owns. Enabling and disabling a collider puts it into the world
 * and takes it out. The Scaled functions apply the transform's scale to a shape, and the bounds
 * are built from their results, so they follow the transform at the time of the call.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeGeometry.h"

namespace engine {
namespace {

float MaxAbs(Vector3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

Vector3 UnitAlong(int axis) {
  Vector3 a{0};
  a[axis] = 1;
  return a;
}

// World centre of a shape whose centre, already scaled, is given in the object's frame.
Vector3 WorldCenter(const Transform& t, Vector3 scaledCenter) { return t.position() + t.rotation() * scaledCenter; }

// Extents of a box with these half extents in the object's frame, once turned by rotation.
Vector3 RotatedExtents(Quaternion rotation, Vector3 halfExtents) {
  // Each column is where one box axis ends up, and the absolute values add the reach of all three.
  // Half extents (1, 2, 3) turned 90 degrees about Z give (2, 1, 3).
  const glm::mat3 m = glm::mat3_cast(rotation);
  Vector3 e{0};
  for (int col = 0; col < 3; ++col) e += glm::abs(m[col]) * halfExtents[col];
  return e;
}

}  // namespace

bool Bounds::Contains(Vector3 p) const {
  const Vector3 lo = min(), hi = max();
  return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

// ---- Collider

Collider::~Collider() {
  PhysicsWorld* world = scene().FindExtension<PhysicsWorld>();
  if (!world) return;
  // Leaving the world comes first, while the collider can still be named in the reports of its
  // ended contacts. Forget runs even without an entry, since ignore rules outlast disabling.
  if (entry_) world->RemoveCollider(*this);
  world->Forget(*this);
}

void Collider::SetTrigger(bool trigger) {
  if (physics::Assign(isTrigger_, trigger)) ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
  Rigidbody* body = gameObject().GetComponent<Rigidbody>();
  // A disabled body counts as none, so the collider is then treated as static.
  return body && body->isActiveAndEnabled() ? body : nullptr;
}

void Collider::OnEnable() { scene().Extension<PhysicsWorld>().AddCollider(*this); }

void Collider::OnDisable() {
  // The entry is already null if the world was destroyed first, because the world clears it on its
  // way out.
  if (!entry_) return;
  if (PhysicsWorld* world = scene().FindExtension<PhysicsWorld>()) world->RemoveCollider(*this);
}

void Collider::SetBounciness(float bounciness) {
  if (physics::Assign(bounciness_, bounciness)) MaterialChanged();
}

void Collider::SetFriction(float friction) {
  if (physics::Assign(friction_, friction)) MaterialChanged();
}

void Collider::SetLayer(int layer) {
  // The object is rebuilt, so its pairs are looked at afresh under the new layer.
  if (physics::Assign(layer_, std::clamp(layer, 0, kLayerCount - 1))) ShapeChanged();
}

void Collider::MaterialChanged() {
  if (entry_) entry_->materialChanged = true;
}

void Collider::ShapeChanged() {
  if (entry_) entry_->shapeChanged = true;
}

// ---- Sphere

ScaledSphere Scaled(const SphereCollider& sphere, Vector3 scale) {
  // A negative scale mirrors the centre, but the radius stays positive.
  return {sphere.center() * scale, sphere.radius() * MaxAbs(scale)};
}

void SphereCollider::SetRadius(float r) {
  if (r == radius_) return;
  radius_ = r;
  ShapeChanged();
}

void SphereCollider::SetCenter(Vector3 c) {
  if (c == center_) return;
  center_ = c;
  ShapeChanged();
}

Bounds SphereCollider::bounds() const {
  const Transform& t = transform();
  const ScaledSphere s = Scaled(*this, t.lossyScale());
  return {WorldCenter(t, s.center), Vector3(s.radius)};
}

// ---- Capsule

ScaledCapsule Scaled(const CapsuleCollider& capsule, Vector3 scale) {
  const int axis = static_cast<int>(capsule.direction());
  const Vector3 s = glm::abs(scale);
  // The radius follows the larger of the two scales across the capsule. Height 2, radius 0.5 and
  // scale (1, 3, 2) along Y give radius 2 * 0.5 = 1 and segment 2 * 3 - 2 = 4.
  const float cross = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  const float radius = capsule.radius() * cross;
  // The segment is the part between the cap centres; clamped at zero, it leaves a sphere.
  const float segment = std::max(capsule.height() * s[axis] - 2 * radius, 0.0f);
  return {capsule.center() * scale, axis, radius, segment};
}

void CapsuleCollider::SetDirection(Axis axis) {
  if (axis == direction_) return;
  direction_ = axis;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float r) {
  if (r == radius_) return;
  radius_ = r;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
  if (h == height_) return;
  height_ = h;
  ShapeChanged();
}

void CapsuleCollider::SetCenter(Vector3 c) {
  if (c == center_) return;
  center_ = c;
  ShapeChanged();
}

Bounds CapsuleCollider::bounds() const {
  const Transform& t = transform();
  const ScaledCapsule c = Scaled(*this, t.lossyScale());
  const Vector3 axis = t.rotation() * UnitAlong(c.axis);
  // Half the segment reaches along the turned axis and the caps add the radius on every side.
  // Upright, segment 4 and radius 1 give extents (1, 3, 1).
  return {WorldCenter(t, c.center), glm::abs(axis) * (c.segment / 2) + Vector3(c.radius)};
}

// ---- Box

ScaledBox Scaled(const BoxCollider& box, Vector3 scale) {
  // A size of 2 under a scale of -3 gives a half extent of 3, never a negative one.
  return {box.center() * scale, glm::abs(box.size() * scale) / 2.0f};
}

void BoxCollider::SetSize(Vector3 s) {
  if (s == size_) return;
  size_ = s;
  ShapeChanged();
}

void BoxCollider::SetCenter(Vector3 c) {
  if (c == center_) return;
  center_ = c;
  ShapeChanged();
}

Bounds BoxCollider::bounds() const {
  const Transform& t = transform();
  const ScaledBox b = Scaled(*this, t.lossyScale());
  return {WorldCenter(t, b.center), RotatedExtents(t.rotation(), b.halfExtents)};
}

}  // namespace engine
