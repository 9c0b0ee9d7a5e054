#pragma once
// The renderer as an engine subsystem: pumps the window's events at the start of a frame, draws
// the scene after LateUpdate, and at the end of the frame takes a requested screenshot (after the
// GUI has drawn in EndGUI) and presents the picture, then waits out the frame's share where the
// scene asks for fewer frames than the display shows. A scene just loaded has its meshes and
// textures uploaded and its draws warmed up in the frames after its load, a few milliseconds
// each, which present nothing new. Headless runs do not create it.
#include <array>
#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/DrawCounts.h"
#include "engine/render/Window.h"

namespace engine {

namespace gl {
class SceneDrawer;
}

class RenderSystem : public EngineSystem {
 public:
  /// Takes the window (its GL context must be current) and prepares the GPU programs.
  explicit RenderSystem(std::unique_ptr<Window> window);
  ~RenderSystem() override;

  Window& window() { return *window_; }

  /// Asks for the picture of this frame, GUI included, to be written as a PNG before it is shown.
  void RequestScreenshot(std::string path);
  /// True while a requested screenshot waits for a frame that shows a picture.
  bool screenshotPending() const { return !pendingScreenshot_.empty(); }
  /// Writes the back buffer as it is now to a PNG; false, with a log line, on failure.
  bool SaveScreenshot(const std::string& path);
  /// Draw calls and triangles of the 3D scene in the last rendered frame.
  DrawCounts sceneCounts() const;
  /// Width and height in pixels of the target the 3D scene is drawn into at the render scale's
  /// quality (the window's own size when it is within the budget).
  std::array<int, 2> internalResolution() const;
  /// Whether the frames after a load warm the scene's draws up before its first picture (on; off,
  /// the load's frame uploads what the scene shows and the first picture compiles what it needs).
  void SetWarmUp(bool warmUp) { warmUp_ = warmUp; }

  void BeginFrame() override;
  void Render(Scene& scene) override;
  void EndFrame() override;
  void SceneLoaded(Scene& scene) override;
  void GraphicsContextLost() override;
  void GraphicsContextMade() override;

 private:
  std::unique_ptr<Window> window_;
  std::unique_ptr<gl::SceneDrawer> drawer_;
  std::string pendingScreenshot_;
  // A frame's share of a warm-up, after which no upload or compile starts; one that starts within
  // it may take as long again (a compile of Mesa's rasteriser: up to about 4 ms).
  static constexpr std::chrono::milliseconds kWarmUpShare{2};
  bool warmUp_ = true;
  bool warmUpDue_ = false;
  bool presentDue_ = true;  // false in a frame that drew nothing to show
  int maxFrameRate_ = 0;  // of the scene last drawn
  std::chrono::steady_clock::time_point lastPresent_{};
};

}  // namespace engine
