#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

bool MeshRenderer::PrepareDraw(const Camera& /*camera*/, DrawCall& out) {
  const MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
  if (!filter || !filter->mesh) return false;
  out = {filter->mesh.get(), transform().localToWorldMatrix()};
  return true;
}

}  // namespace engine
