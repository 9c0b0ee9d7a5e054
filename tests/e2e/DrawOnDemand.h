#pragma once
// An engine system that draws only the frames a test photographs: a whole match drawn by a
// software rasteriser would take minutes, and the pictures in between are never looked at.
#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/UiDrawSystem.h"

namespace e2e {

class DrawOnDemand : public engine::EngineSystem {
 public:
  DrawOnDemand(std::unique_ptr<engine::RenderSystem> render, std::unique_ptr<engine::UiDrawSystem> gui)
      : render_(std::move(render)), gui_(std::move(gui)) {
    // The frames drawn are the photographed ones: none of them may go to warming up a loaded scene.
    render_->SetWarmUp(false);
  }
  void Photograph(const std::string& path) {
    render_->RequestScreenshot(path);
    draw_ = true;
  }
  void BeginFrame() override { render_->BeginFrame(); }
  void Render(engine::Scene& scene) override {
    if (draw_) render_->Render(scene);
  }
  void EndGUI() override {
    if (draw_) gui_->EndGUI();
  }
  void EndFrame() override {
    if (draw_) render_->EndFrame();
    draw_ = false;
  }
  void SceneLoaded(engine::Scene& scene) override { render_->SceneLoaded(scene); }

 private:
  // Declared so that the GUI goes first, while the window it draws into still exists.
  std::unique_ptr<engine::RenderSystem> render_;
  std::unique_ptr<engine::UiDrawSystem> gui_;
  bool draw_ = false;
};

/// Gives the engine the systems the game runs with, drawing into a real window of the given size
/// and only the frames photographed; null when no window opens. Sound is the silent output.
inline DrawOnDemand* AddWindowedSystems(engine::Engine& engine, int width, int height) {
  auto window = engine::Window::Create(width, height);
  if (!window) return nullptr;
  engine::Window& w = *window;
  auto& input = engine.AddSystem(std::make_unique<engine::InputSystem>());
  input.SetScreenSize(engine::Screen::width, engine::Screen::height);
  engine.AddSystem(std::make_unique<engine::CanvasSystem>(engine::Screen::width, engine::Screen::height));
  engine.AddSystem(std::make_unique<engine::AudioSystem>(engine::AudioOutput::Silent));
  auto gui = std::make_unique<engine::UiDrawSystem>(w.sdlWindow(), w.glContext(), engine::Resources::root() + "/Fonts");
  return &engine.AddSystem(
      std::make_unique<DrawOnDemand>(std::make_unique<engine::RenderSystem>(std::move(window)), std::move(gui)));
}

}  // namespace e2e
