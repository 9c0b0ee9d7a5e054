#pragma once
// Levels of detail: cheaper meshes that a MeshRenderer on the same object draws in place of its
// MeshFilter's once the camera is far enough. A level's mesh keeps the filter mesh's material
// slots. The distance is from the camera to the nearest point of the filter mesh's bounding box,
// in the object's own units, so a long stand counts as near wherever the camera stands beside it.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshLod : public Component {
 public:
  struct Level {
    std::shared_ptr<Mesh> mesh;
    float fromDistance = 0;  ///< drawn from this distance on, until the next level's
  };

  /// Adds a level; the levels stay in order of distance.
  void AddLevel(std::shared_ptr<Mesh> mesh, float fromDistance);
  const std::vector<Level>& levels() const { return levels_; }

  /// What to draw of nearMesh (the filter's) as seen from eye, a point in the world: the last
  /// level the distance has reached, else nearMesh itself.
  Mesh& MeshSeenFrom(Mesh& nearMesh, Vector3 eye) const;

 private:
  std::vector<Level> levels_;
};

/// The distance from a point in the mesh's space to its bounding box; 0 inside.
float DistanceToBounds(Mesh& mesh, Vector3 point);

}  // namespace engine
