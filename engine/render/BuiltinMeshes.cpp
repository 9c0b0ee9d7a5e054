/*
 * Builds a two-triangle quad on the first call and returns that same mesh from then on, so a
 * change to it reaches every user.
 */
#include "engine/render/BuiltinMeshes.h"

namespace engine {

const std::shared_ptr<Mesh>& UnitQuadMesh() {
  static const std::shared_ptr<Mesh> quad = [] {
    auto m = std::make_shared<Mesh>();
    m->name = "Quad";
    m->positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    m->normals.assign(4, Vector3(0, 0, -1));
    m->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m->indices = {0, 1, 2, 0, 2, 3};
    m->subMeshes = {{0, 6}};
    return m;
  }();
  return quad;
}

}  // namespace engine
