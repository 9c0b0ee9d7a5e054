#pragma once
// What one camera draws: the live renderers of a scene on the camera's layers whose bounds its
// view reaches, one item per submesh, opaque ones apart from transparent ones (those back to
// front). Neighbouring submeshes whose materials differ only in their colours share one item,
// their colours carried per vertex by a palette (a player's kit draws in one call). Makes no GL call, so what a camera submits can be checked headless. Keeps its lists
// between frames so a steady scene collects without allocating.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class Scene;
class Camera;

/// The six planes of a view-projection's clip volume, for testing spheres against it.
class Frustum {
 public:
  explicit Frustum(const Matrix4& viewProjection);
  /// False when the sphere lies wholly outside one of the planes.
  bool Overlaps(Vector3 centre, float radius) const;
  /// False when the box lies wholly outside one of the planes: the box about centre whose half
  /// edges are the three columns of halfAxes, grown by padding all round.
  bool OverlapsBox(Vector3 centre, const glm::mat3& halfAxes, float padding) const;

 private:
  std::array<Vector4, 6> planes_{};
};

/// The mesh's bounding box and sphere in its own space, computed again only when its version moves.
void UpdateBounds(Mesh& mesh);
/// The mesh's vertexSlots, computed again only when its version moves.
void UpdateVertexSlots(Mesh& mesh);

/// Submeshes one item can draw at most: the shaders' palette size.
inline constexpr size_t kPaletteSize = 8;

/// The colours of a renderer's first submeshes, for an item that draws several: each vertex
/// takes "_Color" and "_UnlitColor" of the submesh it belongs to.
struct Palette {
  std::array<Color, kPaletteSize> color{};
  std::array<Color, kPaletteSize> unlit{};
};

class RenderQueue {
 public:
  struct Item {
    DrawCall call;
    const Material* material;
    uint32_t firstIndex;
    uint32_t indexCount;
    float distance;  ///< from the camera, for sorting transparent items
    /// Index in palettes() when the item draws several submeshes, each in its own colours; else -1.
    int palette;
  };

  /// Fills the lists for the camera; they live until the next call.
  void Collect(const Scene& scene, const Camera& camera);
  const std::vector<Item>& opaque() const { return opaque_; }
  /// Farthest first.
  const std::vector<Item>& transparent() const { return transparent_; }
  const std::vector<Palette>& palettes() const { return palettes_; }

 private:
  void AddItems(Renderer& renderer, const DrawCall& call, Vector3 cameraPosition);
  int AddPalette(Renderer& renderer);

  std::vector<Item> opaque_;
  std::vector<Item> transparent_;
  std::vector<Palette> palettes_;
};

}  // namespace engine
