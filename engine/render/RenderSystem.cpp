#include "engine/render/RenderSystem.h"

#include <thread>

#include "engine/core/Scene.h"
#include "engine/render/FramePacing.h"
#include "engine/render/RenderScale.h"
#include "engine/render/Texture.h"

#include "engine/render/gl/SceneDrawer.h"
#include "engine/render/gl/Screenshot.h"

namespace engine {

RenderSystem::RenderSystem(std::unique_ptr<Window> window)
    : window_(std::move(window)), drawer_(std::make_unique<gl::SceneDrawer>()) {
  Texture::gpuAvailable = true;
}

// The drawer's GPU programs go before the window takes the context with it.
RenderSystem::~RenderSystem() {
  Texture::gpuAvailable = false;
  drawer_.reset();
}

void RenderSystem::RequestScreenshot(std::string path) { pendingScreenshot_ = std::move(path); }

bool RenderSystem::SaveScreenshot(const std::string& path) {
  return gl::SaveBackBuffer(path, window_->width(), window_->height());
}

DrawCounts RenderSystem::sceneCounts() const { return drawer_ ? drawer_->counts() : DrawCounts{}; }

std::array<int, 2> RenderSystem::internalResolution() const {
  return InternalResolution(window_->width(), window_->height(), RenderScale::quality);
}

void RenderSystem::BeginFrame() { window_->PumpEvents(); }

void RenderSystem::Render(Scene& scene) {
  maxFrameRate_ = scene.maxFrameRate();
  presentDue_ = true;
  if (!drawer_) return;
  // The frames after a load upload what the scene shows and warm its draws up, a few milliseconds
  // each, and show nothing new: the build, the uploads, the driver's compiling and the first
  // picture each fall in frames of their own.
  if (warmUpDue_) {
    const auto until = std::chrono::steady_clock::now() + kWarmUpShare;
    warmUpDue_ = !drawer_->WarmUp(scene, window_->width(), window_->height(), internalResolution(), until);
    presentDue_ = false;
    return;
  }
  drawer_->Draw(scene, window_->width(), window_->height(), internalResolution());
}

void RenderSystem::SceneLoaded(Scene& scene) {
  if (!drawer_) return;
  warmUpDue_ = warmUp_;
  if (warmUpDue_) {
    drawer_->RestartWarmUp();
  } else {
    drawer_->Prepare(scene);
  }
}

// Meshes and textures upload themselves again under a new context; the programs are remade here.
void RenderSystem::GraphicsContextLost() { drawer_.reset(); }

void RenderSystem::GraphicsContextMade() { drawer_ = std::make_unique<gl::SceneDrawer>(); }

void RenderSystem::EndFrame() {
  if (!presentDue_) return;  // the screen keeps the last picture
  if (!pendingScreenshot_.empty()) {
    SaveScreenshot(pendingScreenshot_);
    pendingScreenshot_.clear();
  }
  window_->SwapBuffers();
  const auto now = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(FramePause(maxFrameRate_, now - lastPresent_));
  lastPresent_ = std::chrono::steady_clock::now();
}

}  // namespace engine
