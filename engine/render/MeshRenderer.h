#pragma once
// Draws the mesh of the MeshFilter on its object, placed by the object's transform (or the level
// of a MeshLod on the object that the camera's distance chooses).
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  bool PrepareDraw(const Camera& camera, DrawCall& out) override;
};

}  // namespace engine
