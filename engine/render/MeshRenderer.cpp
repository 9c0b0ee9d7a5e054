/*
 * Pairs the mesh of the object's MeshFilter, or the MeshLod level that replaces it, with the
 * object's world matrix; without a filter or mesh, out stays as it was.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLod.h"

namespace engine {

bool MeshRenderer::PrepareDraw(const Camera& camera, DrawCall& out) {
  const MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
  if (!filter || !filter->mesh) return false;
  Mesh* mesh = filter->mesh.get();
  if (const auto* lod = gameObject().GetComponent<MeshLod>()) mesh = &lod->MeshSeenFrom(*mesh, camera.transform().position());
  out = {mesh, transform().localToWorldMatrix()};
  return true;
}

}  // namespace engine
