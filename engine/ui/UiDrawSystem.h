#pragma once
// Draws the frame's 2D commands (UiDrawList: the immediate-mode GUI's and the canvases') with Dear ImGui
// over the rendered scene. Built with the window and its OpenGL context for a windowed run, or with
// nothing for a headless one (the commands are then only kept for tests).
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/DrawCounts.h"

struct SDL_Window;

namespace engine {

class UiDrawSystem : public EngineSystem {
 public:
  /// Headless: nothing is drawn.
  UiDrawSystem();
  /// Windowed: draws into the window's GL context (3.3 core or ES 3.0) with the fonts DejaVuSans.ttf and
  /// DejaVuSans-Bold.ttf of fontFolder (the resources folder's "Fonts"); a missing font falls back
  /// to ImGui's built-in one, with a log line.
  UiDrawSystem(SDL_Window* window, void* glContext, const std::string& fontFolder);
  ~UiDrawSystem() override;
  UiDrawSystem(const UiDrawSystem&) = delete;
  UiDrawSystem& operator=(const UiDrawSystem&) = delete;

  /// True when it draws into a window.
  bool drawing() const { return imgui_ != nullptr; }
  /// Draw calls and triangles the last drawn frame's 2D layer issued.
  const DrawCounts& counts() const { return counts_; }
  /// Draws this frame's commands, after every OnGUI.
  void EndGUI() override;
  /// The GL half of the UI library goes with the context and is made again in the new one.
  void GraphicsContextLost() override;
  void GraphicsContextMade() override;

 private:
  struct ImGuiState;
  std::unique_ptr<ImGuiState> imgui_;
  DrawCounts counts_;
};

}  // namespace engine
