/*
 * Chooses the mesh to draw by the eye's distance to the near mesh's box, whichever level was drawn
 * before. AddLevel keeps levels_ sorted, so MeshSeenFrom can stop at the first level not yet
 * reached.
 */
#include "engine/render/MeshLod.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/RenderQueue.h"

namespace engine {

void MeshLod::AddLevel(std::shared_ptr<Mesh> mesh, float fromDistance) {
  // Of two levels with equal distances the one added later comes after, so it wins.
  const auto at = std::upper_bound(levels_.begin(), levels_.end(), fromDistance,
                                   [](float d, const Level& level) { return d < level.fromDistance; });
  levels_.insert(at, {std::move(mesh), fromDistance});
}

Mesh& MeshLod::MeshSeenFrom(Mesh& nearMesh, Vector3 eye) const {
  if (levels_.empty()) return nearMesh;
  const float distance = DistanceToBounds(nearMesh, Vector3(transform().worldToLocalMatrix() * Vector4(eye, 1)));
  Mesh* chosen = &nearMesh;
  for (const Level& level : levels_) {
    if (distance < level.fromDistance) break;
    // A level without a mesh leaves the previous choice standing.
    if (level.mesh) chosen = level.mesh.get();
  }
  return *chosen;
}

float DistanceToBounds(Mesh& mesh, Vector3 point) {
  UpdateBounds(mesh);
  if (mesh.boundsRadius < 0) return Distance(point, mesh.boundsCentre);
  return glm::length(glm::max(glm::abs(point - mesh.boundsCentre) - mesh.boundsExtents, Vector3(0)));
}

}  // namespace engine
