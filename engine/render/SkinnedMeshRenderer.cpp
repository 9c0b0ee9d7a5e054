#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// How far a pose may carry a limb past the bind pose's bounds (a keeper's dive, a stretched kick).
constexpr float kPoseReach = 2.0f;

Transform* FindBone(Transform& root, const std::string& name) {
  if (root.gameObject().name() == name) return &root;
  return root.FindDeep(name);
}

}  // namespace

void SkinnedMeshRenderer::Bind(std::shared_ptr<Mesh> mesh, Transform& root) {
  mesh_ = std::move(mesh);
  root_ = &root;
  bones_.clear();
  bindPoses_.clear();
  if (!mesh_) return;
  if (mesh_->boneNames.size() > static_cast<size_t>(kMaxBones)) {
    Log::Warning("skinned mesh ", mesh_->name, ": ", mesh_->boneNames.size(), " bones, only ", kMaxBones, " are used");
  }
  const Matrix4& meshToWorld = transform().localToWorldMatrix();
  for (const std::string& name : mesh_->boneNames) {
    Transform* bone = FindBone(root, name);
    if (!bone) {
      Log::Warning("skinned mesh ", mesh_->name, ": bone \"", name, "\" not found under ", root.gameObject().name());
      bone = &root;
    }
    bones_.push_back(bone);
    // Mesh space → the bone's space at bind time; the bone's world matrix then carries it along.
    bindPoses_.push_back(glm::inverse(bone->localToWorldMatrix()) * meshToWorld);
  }
}

Matrix4 SkinnedMeshRenderer::SkinMatrix(size_t bone) const {
  if (bone >= bones_.size() || bone >= static_cast<size_t>(kMaxBones)) return transform().localToWorldMatrix();
  return bones_[bone]->localToWorldMatrix() * bindPoses_[bone];
}

Vector3 SkinnedMeshRenderer::SkinnedPosition(Vector3 meshPoint, int bone) const {
  return Vector3(SkinMatrix(static_cast<size_t>(std::max(bone, 0))) * Vector4(meshPoint, 1));
}

bool SkinnedMeshRenderer::PrepareDraw(const Camera& /*camera*/, DrawCall& out) {
  if (!mesh_ || !root_) return false;
  for (size_t i = 0; i < skin_.size(); ++i) skin_[i] = SkinMatrix(i);
  out = {mesh_.get(), transform().localToWorldMatrix(), skin_.data(), kMaxBones, kPoseReach};
  return true;
}

}  // namespace engine

