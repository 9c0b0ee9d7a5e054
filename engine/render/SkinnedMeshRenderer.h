#pragma once
// Draws a mesh whose vertices each follow one bone (rigid skinning). Bones are found by the
// mesh's bone names under a root transform; each vertex moves with its bone's world matrix
// relative to the bone's pose when the mesh was bound.
#include <array>
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class Transform;

class SkinnedMeshRenderer : public Renderer {
 public:
  /// Bone matrices the vertex shader takes; vertices of bones past it follow this renderer's object.
  static constexpr int kMaxBones = 32;

  /// Binds the mesh to the bones named by mesh->boneNames under root (root itself may be one).
  /// Call while the skeleton stands in the pose the mesh was modelled in, that pose being
  /// relative to this renderer's object. A missing bone is logged and follows the root.
  void Bind(std::shared_ptr<Mesh> mesh, Transform& root);

  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  Transform* rootBone() const { return root_; }
  /// The bound bones in the order of mesh->boneNames; valid until the next Bind.
  const std::vector<Transform*>& bones() const { return bones_; }

  /// Where a mesh-space point of the given bone is in the world now (what the shader computes).
  Vector3 SkinnedPosition(Vector3 meshPoint, int bone) const;

  bool PrepareDraw(const Camera& camera, DrawCall& out) override;

 private:
  Matrix4 SkinMatrix(size_t bone) const;

  std::shared_ptr<Mesh> mesh_;
  Transform* root_ = nullptr;
  std::vector<Transform*> bones_;
  std::vector<Matrix4> bindPoses_;
  std::array<Matrix4, kMaxBones> skin_{};
};

}  // namespace engine
