#pragma once
// Draws a scene through each of its live cameras: opaque objects first, then transparent ones
// back to front. Keeps its lists between frames so a steady scene draws without allocating.
#include <cstdint>
#include <vector>

#include "engine/render/DrawCounts.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Programs.h"

namespace engine {
class Scene;
class Camera;
}  // namespace engine

namespace engine::gl {

class SceneDrawer {
 public:
  /// Compiles the programs; needs a current GL context.
  SceneDrawer() = default;

  /// Draws every live camera of the scene into the current framebuffer of width × height pixels.
  void Draw(const Scene& scene, int width, int height);
  /// Draw calls and triangles issued by the last Draw.
  const DrawCounts& counts() const { return counts_; }

 private:
  struct Item {
    DrawCall call;
    const Material* material;
    uint32_t firstIndex;
    uint32_t indexCount;
    float distance;  // from the camera, for sorting transparent items
  };
  struct Frame {
    Matrix4 viewProjection;
    Vector3 cameraPosition;
    Vector3 towardsLight;
    Vector3 lightColor;
    Vector3 ambient;
  };

  void CollectCameras(const Scene& scene);
  void Collect(const Scene& scene, const Camera& camera);
  void AddItems(Renderer& renderer, const DrawCall& call, Vector3 cameraPosition);
  void DrawCamera(const Scene& scene, const Camera& camera, bool first);
  void DrawItem(const Item& item, const Frame& frame);

  Programs programs_;
  std::vector<Camera*> cameras_;
  std::vector<Item> opaque_;
  std::vector<Item> transparent_;
  DrawCounts counts_;
};

}  // namespace engine::gl
