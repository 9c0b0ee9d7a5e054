#pragma once
// Draws a scene through each of its live cameras: what the camera's render queue holds, opaque
// objects first, then transparent ones back to front.
#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/render/DrawCounts.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/gl/Programs.h"
#include "engine/render/gl/RenderTarget.h"

namespace engine {
class Scene;
class Camera;
}  // namespace engine

namespace engine::gl {

class SceneDrawer {
 public:
  using Clock = std::chrono::steady_clock;

  /// Compiles the programs; needs a current GL context.
  SceneDrawer() = default;

  /// Draws every live camera of the scene onto the window's framebuffer of width × height
  /// pixels: through an offscreen target of `internal` pixels scaled up onto it when smaller.
  void Draw(const Scene& scene, int width, int height, std::array<int, 2> internal);
  /// Uploads what the scene's cameras would draw now (meshes, textures) without drawing: a scene
  /// just built gets its GPU copies in the frame of its load, not in its first picture's.
  void Prepare(const Scene& scene);
  /// Uploads what the scene's cameras would draw now and draws each of its program and state
  /// combinations once, into one pixel of the picture's target, which the next Draw clears: the
  /// driver compiles its variants here, not in the first picture. Stops at `until` and goes on
  /// where it stopped at the next call; true once every combination is done. Counts nothing.
  bool WarmUp(const Scene& scene, int width, int height, std::array<int, 2> internal, Clock::time_point until);
  /// Starts the next WarmUp afresh (a new scene: the textures met before may be gone).
  void RestartWarmUp() { warmed_.clear(); }
  /// The size the last Draw drew the scene at.
  std::array<int, 2> drawnResolution() const { return drawn_; }
  /// Draw calls and triangles issued by the last Draw.
  const DrawCounts& counts() const { return counts_; }

 private:
  struct Frame {
    Matrix4 viewProjection;
    Vector3 cameraPosition;
    Vector3 towardsLight;
    Vector3 lightColor;
    Vector3 ambient;
  };

  // What makes the driver compile a variant of its own; textures by identity, as their sizes count.
  struct Combination {
    ShaderKind kind;
    bool transparent;
    const Texture* mainTex;
    const Texture* detailMaskTex;
    bool operator==(const Combination&) const = default;
  };

  void CollectCameras(const Scene& scene);
  static void UploadItem(const RenderQueue::Item& item);
  static Frame FrameOf(const Camera& camera);
  static void SetBlending(bool transparent);
  /// Binds the picture's target and sets the state the scene's draws rely on; true when scaled.
  bool BeginPass(int width, int height, std::array<int, 2> internal);
  /// Leaves the window's framebuffer bound, the target blitted onto it when asked.
  void EndPass(int width, int height, bool blit);
  void DrawCamera(const Scene& scene, const Camera& camera, bool first);
  void DrawItem(const RenderQueue::Item& item, const Frame& frame);
  void SetCulling(bool cull);

  Programs programs_;
  std::vector<Camera*> cameras_;
  RenderQueue queue_;
  RenderTarget target_;
  std::array<int, 2> drawn_{0, 0};
  bool culling_ = false;
  std::vector<Combination> warmed_;  // by the warm-up under way
  DrawCounts counts_;
};

}  // namespace engine::gl
