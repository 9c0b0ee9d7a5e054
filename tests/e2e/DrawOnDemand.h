#pragma once
// An engine system that draws only the frames a test photographs: a whole match drawn by a
// software rasteriser would take minutes, and the pictures in between are never looked at.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiDrawSystem.h"

namespace e2e {

class DrawOnDemand : public engine::EngineSystem {
 public:
  DrawOnDemand(std::unique_ptr<engine::RenderSystem> render, std::unique_ptr<engine::UiDrawSystem> gui)
      : render_(std::move(render)), gui_(std::move(gui)) {}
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

}  // namespace e2e
