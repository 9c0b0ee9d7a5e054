#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
unsigned long long g_versionCounter = 0;
}

Transform::~Transform() {
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  // A child outliving its parent (they go in the same end-of-frame pass) stands where its local
  // pose puts it from now on.
  for (Transform* child : children_) {
    child->parent_ = nullptr;
    child->MarkDirty();
  }
}

// A child's matrix is worked out from its parent's whole matrix, and its turn from its parent's
// turn, so a pose whose matrix (or turn) is stale has descendants whose matrices (or turns) are
// wholly stale: the walk down stops there, and does not start while every child is stale already.
// Animation writes every bone of a rig in a frame and would otherwise walk each bone's subtree again.
inline void Transform::MarkStale(uint8_t parts) {
  const uint8_t below = ((parts & kMatrix) && !(stale_ & kMatrix) ? kMatrix : 0) | (parts & kRotation & ~stale_);
  stale_ |= parts;
  if (below & ~childrenStale_) MarkChildrenStale(below);
}

void Transform::MarkChildrenStale(uint8_t parts) {
  for (Transform* child : children_) {
    if ((child->stale_ & parts) != parts) child->MarkStale(parts);
  }
  childrenStale_ |= parts;
}

void Transform::Wrote(uint8_t parts) {
  version_ = ++g_versionCounter;
  MarkStale(parts);
}

unsigned long long Transform::version() const {
  unsigned long long v = version_;
  for (const Transform* t = parent_; t; t = t->parent_) v = std::max(v, t->version_);
  return v;
}

void Transform::SetDrawPose(Vector3 position, Quaternion rotation, Vector3 scale) {
  localPosition_ = position;
  localRotation_ = rotation;
  if (scale != localScale_) GameObject::HierarchyChanged();
  localScale_ = scale;
  MarkStale(kAllParts);
}

namespace {
// Column of m * n whose column of n is given, summed in the order glm's matrix product sums it,
// so that it comes out the same to the bit.
Vector4 ProductColumn(const Matrix4& m, Vector4 column) {
  return m[0] * column[0] + m[1] * column[1] + m[2] * column[2] + m[3] * column[3];
}
}  // namespace

// Players and the ball write the pose they already have several times a frame.
void Transform::SetLocalPosition(Vector3 p) {
  const bool moved = !SameBits(p, localPosition_);
  localPosition_ = p;
  Wrote(moved ? kTranslation : 0);
}

void Transform::SetLocalRotation(Quaternion q) {
  const Quaternion turn = glm::normalize(q);
  const bool turned = !SameBits(turn, localRotation_);
  localRotation_ = turn;
  Wrote(turned ? kBasis | kRotation : 0);
}

void Transform::SetLocalScale(Vector3 s) {
  if (s != localScale_) GameObject::HierarchyChanged();
  localScale_ = s;
  MarkDirty();
}

void Transform::RefreshTranslation() const {
  const Vector4 local(localPosition_, 1);
  world_[3] = parent_ ? ProductColumn(parent_->localToWorldMatrix(), local) : local;
  stale_ &= ~kTranslation;
  inverseDirty_ = true;
  if (parent_) parent_->childrenStale_ &= ~kMatrix;
}

void Transform::RefreshMatrix() const {
  if (!(stale_ & kBasis)) {
    RefreshTranslation();
    return;
  }
  Matrix4 local = glm::mat4_cast(localRotation_);
  local[0] *= localScale_.x;
  local[1] *= localScale_.y;
  local[2] *= localScale_.z;
  local[3] = Vector4(localPosition_, 1);
  world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
  stale_ &= ~kMatrix;
  inverseDirty_ = true;
  if (parent_) parent_->childrenStale_ &= ~kMatrix;
}

void Transform::RefreshRotation() const {
  worldRotation_ = parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
  stale_ &= ~kRotation;
  if (parent_) parent_->childrenStale_ &= ~kRotation;
}

Vector3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::SetPosition(Vector3 p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quaternion q) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  const Vector3 position = parent_ ? parent_->InverseTransformPoint(p) : p;
  const Quaternion turn = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
  const uint8_t changed = (SameBits(position, localPosition_) ? 0 : kTranslation) |
                          (SameBits(turn, localRotation_) ? 0 : kBasis | kRotation);
  localPosition_ = position;
  localRotation_ = turn;
  Wrote(changed);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  return Vector3(localToWorldMatrix() * Vector4(local, 1));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  return Vector3(worldToLocalMatrix() * Vector4(world, 1));
}

const Matrix4& Transform::worldToLocalMatrix() const {
  const Matrix4& world = localToWorldMatrix();
  if (inverseDirty_) {
    inverseWorld_ = glm::inverse(world);
    inverseDirty_ = false;
  }
  return inverseWorld_;
}

void Transform::LookAt(Vector3 worldPoint, Vector3 up) {
  const Vector3 direction = worldPoint - position();
  if (glm::dot(direction, direction) < 1e-12f) return;
  SetRotation(LookRotation(direction, up));
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
  const Quaternion delta = EulerToQuaternion(eulerDegrees);
  if (space == Space::Self) {
    SetLocalRotation(localRotation_ * delta);
  } else {
    SetRotation(delta * rotation());
  }
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
  const Quaternion delta = AngleAxis(degrees, axis);
  if (space == Space::Self) {
    SetLocalRotation(localRotation_ * delta);
  } else {
    SetRotation(delta * rotation());
  }
}

void Transform::Translate(Vector3 offset, Space space) {
  SetPosition(position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  if (parent && parent->IsChildOf(*this)) return;  // would make a loop
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);  // wholly stale below, as a child of it must be
  if (worldPositionStays) {
    const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3(1);
    localScale_ = worldScale / parentScale;
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * worldRot) : worldRot;
  }
  MarkDirty();
  GameObject::HierarchyChanged();
  gameObject().OnParentChanged();
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(siblings.begin() + GetSiblingIndex());
  const int place = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + place, this);
  GameObject::HierarchyChanged();
  MarkDirty();
}

Transform* Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->gameObject().name() != head) continue;
    if (slash == std::string_view::npos) return child;
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Transform* Transform::FindDeep(std::string_view name) const {
  for (Transform* child : children_) {
    if (child->gameObject().name() == name) return child;
    if (Transform* found = child->FindDeep(name)) return found;
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

}  // namespace engine
