/*
 * Draws a picture on the unit quad, copying the public fields into its material at each
 * PrepareDraw.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/BuiltinMeshes.h"
#include "engine/render/Camera.h"

namespace engine {

SpriteRenderer::SpriteRenderer() { SetSharedMaterial(std::make_shared<Material>("Unlit/Transparent")); }

bool SpriteRenderer::PrepareDraw(const Camera& camera, DrawCall& out) {
  // The renderer's own copy, so this picture and colour don't reach others sharing the material.
  Material* m = material();
  if (!sprite || !m) return false;
  m->SetMainTexture(sprite);
  m->SetColor(color);
  const Transform& t = transform();
  const Quaternion facing = faceCamera ? camera.transform().rotation() : t.rotation();
  // Multiplied per axis: scale (2, 2, 2) and size (3, 1) give (6, 2, 2).
  const Vector3 scale = t.lossyScale() * Vector3(size.x, size.y, 1);
  out = {UnitQuadMesh().get(), glm::translate(Matrix4(1), t.position()) * glm::mat4_cast(facing) * glm::scale(Matrix4(1), scale)};
  return true;
}

}  // namespace engine
