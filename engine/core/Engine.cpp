#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine(EngineOptions options) : options_(options), scenes_(std::make_unique<SceneManager>()) {
  assert(!g_current && "one Engine at a time");
  g_current = this;
  Time::Reset();
  Random::Seed(options_.seed);
  scenes_->SetOnLoaded([this](Scene& scene) {
    for (auto& s : systems_) s->SceneLoaded(scene);
  });
}

Engine::~Engine() {
  // Scenes go before systems: components may still talk to them while being destroyed.
  scenes_.reset();
  systems_.clear();
  g_current = nullptr;
}

Engine& Engine::Get() {
  assert(g_current);
  return *g_current;
}

Engine* Engine::Current() { return g_current; }

bool Engine::Start(const std::string& sceneName) { return scenes_->LoadSceneNow(sceneName); }

void Engine::Step(float unscaledDelta) {
  for (auto& s : systems_) s->BeginFrame();

  Time::unscaledDeltaTime = unscaledDelta;
  Time::unscaledTime += unscaledDelta;
  const float frameDelta = std::min(unscaledDelta, Time::maxDeltaTime) * Time::timeScale;
  Time::deltaTime = frameDelta;
  Time::time += frameDelta;
  ++Time::frameCount;

  Scene& scene = scenes_->active();
  scene.RunStarts();

  // Fixed steps from the scaled time that has built up; none while the time scale is 0.
  fixedAccumulator_ += frameDelta;
  Time::inFixedStep = true;
  Time::deltaTime = Time::fixedDeltaTime;
  while (fixedAccumulator_ >= Time::fixedDeltaTime - 1e-7) {
    fixedAccumulator_ -= Time::fixedDeltaTime;
    scene.RunFixedUpdate();
    scene.RunExtensionsPhysics(Time::fixedDeltaTime);
  }
  Time::inFixedStep = false;
  Time::deltaTime = frameDelta;

  for (auto& s : systems_) s->SampleInput();
  scene.RunStarts();  // components made in physics callbacks start before their first Update
  scene.RunUpdate();
  scene.RunRoutines(frameDelta, unscaledDelta, Time::frameCount);
  scene.RunExtensionsAnimate(frameDelta);
  scene.RunLateUpdate();
  for (auto& s : systems_) s->Render(scene);
  for (auto& s : systems_) s->BeginGUI();
  scene.RunOnGUI();
  for (auto& s : systems_) s->EndGUI();

  scene.FlushDestroyed();
  scenes_->ApplyPending();
  for (auto& s : systems_) s->EndFrame();
}

void Engine::RunFor(double seconds) {
  const double end = Time::unscaledTime + seconds - 1e-9;
  while (Time::unscaledTime < end && !quitRequested_) Step();
}

void Engine::NotifyApplicationPause(bool paused) { scenes_->active().NotifyApplicationPause(paused); }

}  // namespace engine
