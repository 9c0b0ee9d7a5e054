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
  /// Switches between kinematic and dynamic; allowed at any time.
  void SetKinematic(bool kinematic);
  /// Locks rotation on all axes (upright characters).
  bool freezeRotation = false;
  /// Fastest spin, radians per second, whatever torques or contacts ask; 0 or below: no limit.
  float maxAngularVelocity = 7;

  /// Units per second, world space.
  /// Metres per second; zero for a kinematic body, which moves only where code puts it.
  Vector3 velocity() const;
  /// Sets the velocity (units per second) and wakes the body.
  void SetVelocity(Vector3 v);
  Vector3 angularVelocity() const;  ///< radians per second
  /// Sets the angular velocity (radians per second, world axes) and wakes the body.
  void SetAngularVelocity(Vector3 w);

  /// Force: newtons for the next physics step; Acceleration: units/s² for the next step;
  /// Impulse: newton-seconds at once; VelocityChange: units/s at once. Kinematic bodies ignore it.
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  /// The angular counterpart of AddForce, about world axes (radians for the velocity modes).
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  /// Stops the body and lets it rest until something touches or wakes it.
  void Sleep();
  /// Lets a resting body move again at the next step.
  void WakeUp();
  /// Whether the body rests (it then costs nothing until something touches it).
  bool IsSleeping() const;
  /// Moves a kinematic body (or teleports a dynamic one) to a world position at the next step.
  void MovePosition(Vector3 p);
  /// Turns a kinematic body (or a dynamic one at once) to a world rotation at the next step.
  void MoveRotation(Quaternion q);

  void OnEnable() override;
  void OnDisable() override;

  /// Internal handle for the physics world (its btRigidBody); null while not in a world.
  void* native() const { return native_; }
  void SetNative(void* body) { native_ = body; }
  /// Internal: velocities kept while the body is out of the world, applied when it enters.
  Vector3 pendingVelocity() const { return pendingVelocity_; }
  Vector3 pendingAngularVelocity() const { return pendingAngular_; }

 private:
  bool isKinematic_ = false;
  void* native_ = nullptr;
  // Requests made before the body exists in the world, applied when it is added.
  Vector3 pendingVelocity_{0};
  Vector3 pendingAngular_{0};
};

}  // namespace engine
