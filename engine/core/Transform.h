#pragma once
// Position, rotation and scale of a GameObject, local to its parent, with the world pose derived.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;
  ~Transform();

  GameObject& gameObject() const { return *owner_; }

  // ---- Local pose (relative to the parent)
  Vector3 localPosition() const { return localPosition_; }
  Quaternion localRotation() const { return localRotation_; }
  Vector3 localScale() const { return localScale_; }
  void SetLocalPosition(Vector3 p);
  void SetLocalRotation(Quaternion q);
  void SetLocalScale(Vector3 s);
  Vector3 localEulerAngles() const { return QuaternionToEuler(localRotation_); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(EulerToQuaternion(degrees)); }

  // ---- World pose
  Vector3 position() const {
    if (stale_ & kTranslation) RefreshTranslation();
    return Vector3(world_[3]);
  }
  Quaternion rotation() const {
    if (stale_ & kRotation) RefreshRotation();
    return worldRotation_;
  }
  void SetPosition(Vector3 p);
  void SetRotation(Quaternion q);
  Vector3 eulerAngles() const { return QuaternionToEuler(rotation()); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(EulerToQuaternion(degrees)); }
  /// Product of the scales up the hierarchy (exact without rotated non-uniform parents).
  Vector3 lossyScale() const;
  /// World position and rotation in one write.
  void SetPositionAndRotation(Vector3 p, Quaternion q);

  // ---- Directions of the local axes in world space
  Vector3 forward() const { return rotation() * kVectorForward; }
  Vector3 right() const { return rotation() * kVectorRight; }
  Vector3 up() const { return rotation() * kVectorUp; }
  /// Turns the object so that its +z points along the given world direction.
  void SetForward(Vector3 direction) { SetRotation(LookRotation(direction, kVectorUp)); }

  // ---- Conversions (points include scale, directions do not)
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return glm::inverse(rotation()) * world; }
  const Matrix4& localToWorldMatrix() const {
    if (stale_ & kMatrix) RefreshMatrix();
    return world_;
  }
  /// The inverse of localToWorldMatrix, kept until the world pose changes (players ask for it
  /// several times a frame).
  const Matrix4& worldToLocalMatrix() const;

  // ---- Moves
  /// Turns +z toward a world point, keeping +y near up.
  void LookAt(Vector3 worldPoint, Vector3 up = kVectorUp);
  void LookAt(const Transform& target, Vector3 up = kVectorUp) { LookAt(target.position(), up); }
  /// Rotates by Euler angles (degrees) in the object's own frame or the world's.
  void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
  /// Rotates by degrees about an axis given in the object's own frame or the world's.
  void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
  void Translate(Vector3 offset, Space space = Space::Self);

  // ---- Hierarchy
  Transform* parent() const { return parent_; }
  /// Re-parents; with worldPositionStays the world pose is kept, else the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
  /// This transform's place among its parent's children (0 with no parent).
  int GetSiblingIndex() const;
  /// Moves this transform to a place among its siblings (clamped to the list); later siblings
  /// draw over earlier ones and take touches first.
  void SetSiblingIndex(int index);
  /// A descendant by name or by a path of names ("Armature/Bip001 Head"); null when absent.
  Transform* Find(std::string_view path) const;
  /// The first descendant at any depth with this name; null when absent.
  Transform* FindDeep(std::string_view name) const;
  bool IsChildOf(const Transform& ancestor) const;
  Transform& root();

  /// Bumped on every change to this pose or an ancestor's; lets caches see writes by code.
  unsigned long long version() const;
  /// Sets the local pose for drawing a picture between two steps of frame logic, and back after
  /// it: not a write by code, so the version stays (physics does not see a move).
  void SetDrawPose(Vector3 position, Quaternion rotation, Vector3 scale);

 private:
  // The parts of the world pose, each worked out on its first read after a change up the chain:
  // physics and most play read the position and the turn alone, so a move leaves the matrix's
  // turn and scale columns to whoever asks for the whole matrix.
  enum Part : uint8_t {
    kTranslation = 1,  // world_[3]
    kBasis = 2,        // world_[0..2], the turn and scale
    kRotation = 4,     // worldRotation_
    kMatrix = kTranslation | kBasis,
    kAllParts = kMatrix | kRotation,
  };
  /// Notes a write by code that changed these parts of this pose (none when it wrote the bits
  /// already there): the version moves whatever was written.
  void Wrote(uint8_t parts);
  void MarkDirty() { Wrote(kAllParts); }
  /// Marks parts of this pose stale, and what hangs on them below.
  void MarkStale(uint8_t parts);
  void MarkChildrenStale(uint8_t parts);
  void RefreshTranslation() const;
  void RefreshMatrix() const;
  void RefreshRotation() const;

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{0};
  Quaternion localRotation_{kIdentity};
  Vector3 localScale_{1};
  // The world pose, worked out from the parent's.
  mutable Matrix4 world_{1};
  mutable Quaternion worldRotation_{kIdentity};
  mutable uint8_t stale_ = kAllParts;
  // Of kMatrix and kRotation, those wholly stale in every child: a write need not walk them again.
  // A child clears its bit when it works out that part.
  mutable uint8_t childrenStale_ = 0;
  mutable Matrix4 inverseWorld_{1};
  mutable bool inverseDirty_ = true;  // set with every change to world_
  unsigned long long version_ = 0;  // of the last write to this pose; ancestors keep their own
};

}  // namespace engine
