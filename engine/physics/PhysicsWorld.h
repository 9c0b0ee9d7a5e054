#pragma once
// The scene's physics world on Bullet: one fixed step per PhysicsStep, contacts and triggers
// reported to the components of both objects afterwards, ray casts and pair filters.
//   PhysicsWorld& physics = scene.Extension<PhysicsWorld>();
//   RaycastHit hit;
//   if (physics.Raycast(origin, kVectorForward, 10, hit)) ...
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace engine {

class Collider;
class Rigidbody;

/// What a ray cast hit; the pointers live as long as the collider and body do.
struct RaycastHit {
  Vector3 point{0};
  Vector3 normal{0};
  float distance = 0;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  ///< null for a static collider
};

class PhysicsWorld : public SceneExtension {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;

  /// One fixed step of dt seconds: pushes transforms written by code, steps Bullet once, writes
  /// dynamic bodies' poses back, then calls OnTrigger*/OnCollision* on both objects of each pair.
  void PhysicsStep(float dt) override;

  /// World gravity in units per second squared; (0, -9.81, 0) at start.
  Vector3 gravity() const;
  /// Changes gravity for every body that uses it.
  void SetGravity(Vector3 g);

  /// The nearest collider along a ray from origin in direction (any length) within maxDistance.
  /// Triggers are skipped unless hitTriggers. Sees transforms as they are now.
  bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit, bool hitTriggers = false);
  /// Stops (or allows again) contacts and trigger reports between two colliders. For a body made
  /// of several colliders it applies to the whole body.
  void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  /// Whether IgnoreCollision is in force for the two.
  bool IsIgnoringCollision(const Collider& a, const Collider& b) const;
  /// Stops (or allows again) contacts and trigger reports between the colliders of two layers
  /// (Collider::SetLayer), or within one layer when a == b. Layers outside the range are clamped.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  /// Whether colliders of the two layers are kept apart.
  bool IsIgnoringLayerCollision(int a, int b) const;

  // ---- Internal: called by the physics components
  /// Puts an enabled collider into the world (static, part of its object's body, or a trigger).
  void AddCollider(Collider& collider);
  /// Takes a collider out; its contacts end at once with Exit reports.
  void RemoveCollider(Collider& collider);
  /// Puts an enabled body into the world with the colliders of its object.
  void AddBody(Rigidbody& body);
  /// Takes a body out; its colliders stay as static ones.
  void RemoveBody(Rigidbody& body);
  /// The body's kinematic flag changed; rebuilds it now.
  void KinematicChanged(Rigidbody& body);
  /// Drops every ignore rule that names the collider (it is going away).
  void Forget(const Collider& collider);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
