#pragma once
// A dynamic (or kinematic) body simulated by Bullet. Its colliders are those on its object.
// Writes to the object's transform by code are pushed into Bullet before each step; a dynamic
// body's pose is written back after it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  float mass = 1;
  /// Linear and angular damping per second (0 none).
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  /// Kinematic bodies are moved by code only and push dynamic ones.
  bool isKinematic() const { return isKinematic_; }
  void SetKinematic(bool kinematic);
  /// Locks rotation on all axes (upright characters).
  bool freezeRotation = false;

  Vector3 velocity() const;
  void SetVelocity(Vector3 v);
  Vector3 angularVelocity() const;  ///< radians per second
  void SetAngularVelocity(Vector3 w);

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;
  /// Moves a kinematic body (or teleports a dynamic one) to a world position.
  void MovePosition(Vector3 p);

  void OnEnable() override;
  void OnDisable() override;

  /// Internal handle for the physics world.
  void* native() const { return native_; }
  void SetNative(void* body) { native_ = body; }

 private:
  bool isKinematic_ = false;
  void* native_ = nullptr;
  // Requests made before the body exists in the world, applied when it is added.
  Vector3 pendingVelocity_{0};
  Vector3 pendingAngular_{0};
};

}  // namespace engine
