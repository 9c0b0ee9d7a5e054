#pragma once
// The base of everything drawn: a list of materials (one per submesh) and, for the render
// system, what to draw as seen from a camera.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Camera;

/// One renderer's geometry for one camera: a mesh placed by a model matrix, or by bone matrices.
struct DrawCall {
  Mesh* mesh = nullptr;
  Matrix4 model{1};
  /// Skinned meshes: mesh space → world per bone (then model is unused); null otherwise.
  const Matrix4* bones = nullptr;
  int boneCount = 0;
  /// World units the drawn shape may reach past the mesh's bounds placed by model (posed skins).
  float boundsPadding = 0;
};

class Renderer : public Component {
 public:
  /// The layer this renderer is on (0..31): cameras whose cullingMask holds it draw it.
  int layer = kDefaultLayer;

  Renderer();
  ~Renderer() override;

  /// Every renderer alive, in creation order; valid until one is made or destroyed.
  static const std::vector<Renderer*>& All();

  // ---- Materials (material slot i draws submesh i)
  /// Sets the materials, shared with whoever else holds them.
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  /// One shared material for slot 0.
  void SetSharedMaterial(std::shared_ptr<Material> material) { SetSharedMaterials({std::move(material)}); }
  /// The materials as set; edits show on every renderer that shares them.
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  /// The renderer's own materials: on the first call each shared one is replaced by a copy, so
  /// later edits show on this renderer only. Lives until the materials are set again.
  const std::vector<std::shared_ptr<Material>>& materials();
  /// The first of materials(); null when there are none.
  Material* material();

  /// For the render system: fills what to draw as seen from the camera; false when nothing.
  /// The data lives until the next call.
  virtual bool PrepareDraw(const Camera& camera, DrawCall& out) = 0;

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  bool ownsMaterials_ = false;
};

}  // namespace engine
