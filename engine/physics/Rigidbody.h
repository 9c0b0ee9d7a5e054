#pragma once
// A dynamic (or kinematic) body simulated by Bullet. Its colliders are those on its object.
// Writes to the object's transform by code are pushed into Bullet before each step; a dynamic
// body's pose is written back after it. Settings take effect at the next step.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

namespace physics {
struct BodyEntry;
}  // namespace physics

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  /// Kilograms.
  float mass() const { return mass_; }
  void SetMass(float mass);
  /// Linear damping per second (0 none).
  float drag() const { return drag_; }
  void SetDrag(float drag);
  /// Angular damping per second (0 none).
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  /// Whether the world's gravity pulls the body.
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  /// Locks rotation on all axes (upright characters).
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  /// Kinematic bodies are moved by code only and push dynamic ones.
  bool isKinematic() const { return isKinematic_; }
  /// Switches between kinematic and dynamic; allowed at any time.
  void SetKinematic(bool kinematic);
  /// Fastest spin, radians per second, whatever torques or contacts ask; 0 or below: no limit.
  /// Read at every step.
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

 private:
  friend class PhysicsWorld;

  // Flags the body's entry, so the world applies the settings before its next step.
  void SettingsChanged();

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool freezeRotation_ = false;
  bool isKinematic_ = false;
  // The world's record of the body; null while it is not in a world.
  physics::BodyEntry* entry_ = nullptr;
  // Velocities asked for while the body is out of the world, applied when it enters.
  Vector3 pendingVelocity_{0};
  Vector3 pendingAngular_{0};
};

}  // namespace engine
