/*
 * Runs the active scene one step of frame logic at a time and draws it between steps when
 * interpolation is on. Simulate moves the clocks, spends the built-up time in fixed steps, then
 * runs input, updates, routines, animation, destruction and scene loads. Draw applies interpolated
 * poses, lets systems and OnGUI paint, and puts the real poses back. Both find the systems to call
 * through per-hook lists that shrink as systems prove to lack a hook, and both charge their time
 * to the profile.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
using Clock = std::chrono::steady_clock;

// Adds the time since the last mark to one bucket of the profile.
class PhaseTimer {
 public:
  void Charge(double& bucket) {
    const auto now = Clock::now();
    bucket += std::chrono::duration<double>(now - last_).count();
    last_ = now;
  }

 private:
  Clock::time_point last_ = Clock::now();
};
}  // namespace

Engine::Engine(EngineOptions options) : options_(options), scenes_(std::make_unique<SceneManager>()) {
  assert(!current_ && "one Engine at a time");
  current_ = this;
  Time::Reset();
  Random::Seed(options_.seed);
  scenes_->SetOnLoaded([this](Scene& scene) {
    // Poses are keyed by transform pointers of the scene being left, so they are dropped before
    // anything draws. Clearing sceneStepped_ keeps Draw from showing the new scene until Simulate
    // has run on it.
    interpolation_.Clear();
    sceneStepped_ = false;
    for (auto& s : systems_) s->SceneLoaded(scene);
  });
}

Engine::~Engine() {
  // Scenes go before systems: components may still talk to them while being destroyed.
  scenes_.reset();
  systems_.clear();
  // Cleared last, so that component and system destructors above still find the engine through
  // Get.
  current_ = nullptr;
}

// A new system has no unused bits, so it sits in every list until a base hook runs once and sets
// its bit. The list is only marked stale here, not edited, because the loop is still walking it;
// the next call rebuilds it.
template <class F>
void Engine::ForEachSystemWith(EngineSystem::Hook hook, F&& f) {
  if (systemHooksDirty_) RebuildSystemHooks();
  const uint8_t bit = EngineSystem::HookBit(hook);
  const std::vector<EngineSystem*>& list = systemHooks_[static_cast<size_t>(hook)];
  for (size_t i = 0; i < list.size(); ++i) {
    EngineSystem& s = *list[i];
    f(s);
    if (s.unusedHooks_ & bit) systemHooksDirty_ = true;
  }
}

void Engine::RebuildSystemHooks() {
  systemHooksDirty_ = false;
  for (size_t hook = 0; hook < systemHooks_.size(); ++hook) {
    const uint8_t bit = EngineSystem::HookBit(static_cast<EngineSystem::Hook>(hook));
    std::vector<EngineSystem*>& list = systemHooks_[hook];
    list.clear();
    for (const auto& s : systems_) {
      if (!(s->unusedHooks_ & bit)) list.push_back(s.get());
    }
  }
}

Engine& Engine::Get() {
  assert(current_);
  return *current_;
}

bool Engine::Start(const std::string& sceneName) { return scenes_->LoadSceneNow(sceneName); }

void Engine::Step(float unscaledDelta) {
  BeginFrame();
  Simulate(unscaledDelta);
  Draw(1);
}

void Engine::BeginFrame() {
  const auto start = Clock::now();
  ForEachSystemWith(EngineSystem::Hook::BeginFrame, [](EngineSystem& s) { s.BeginFrame(); });
  const double spent = std::chrono::duration<double>(Clock::now() - start).count();
  profile_.systems += spent;
  // Added here because Simulate and Draw time only themselves.
  profile_.total += spent;
}

void Engine::Simulate(float unscaledDelta) {
  const auto stepStart = Clock::now();
  PhaseTimer timer;
  Time::unscaledDeltaTime = unscaledDelta;
  Time::unscaledTime += unscaledDelta;
  // Only the scaled clock is capped: a long hitch moves unscaledTime in full but cannot release a
  // burst of fixed steps.
  const float frameDelta = std::min(unscaledDelta, Time::maxDeltaTime) * Time::timeScale;
  Time::deltaTime = frameDelta;
  Time::time += frameDelta;
  ++Time::frameCount;
  ++profile_.steps;

  Scene& scene = scenes_->active();
  // Set before the step's work, so that a load applied later in this step can clear it again.
  sceneStepped_ = true;
  scene.RunStarts();
  timer.Charge(profile_.components);

  // Fixed steps from the scaled time that has built up; none while the time scale is 0.
  fixedAccumulator_ += frameDelta;
  Time::inFixedStep = true;
  // Code run in the fixed steps reads the fixed length from deltaTime; the frame's own value
  // returns after the loop.
  Time::deltaTime = Time::fixedDeltaTime;
  // With 0.02 s fixed steps and 1/60 s frames, the first frame builds up 0.0167 and runs none; the
  // second reaches 0.0333, runs one and keeps 0.0133. The small tolerance lets a step run when
  // rounding leaves the sum a hair short.
  while (fixedAccumulator_ >= Time::fixedDeltaTime - 1e-7) {
    fixedAccumulator_ -= Time::fixedDeltaTime;
    scene.RunFixedUpdate();
    timer.Charge(profile_.components);
    if (interpolateDraw_) interpolation_.BeforePhysics(scene);
    scene.RunExtensionsPhysics(Time::fixedDeltaTime);
    if (interpolateDraw_) interpolation_.AfterPhysics(scene);
    timer.Charge(profile_.physics);
  }
  Time::inFixedStep = false;
  Time::deltaTime = frameDelta;

  ForEachSystemWith(EngineSystem::Hook::SampleInput, [](EngineSystem& s) { s.SampleInput(); });
  timer.Charge(profile_.systems);
  scene.RunStarts();  // components made in physics callbacks start before their first Update
  scene.RunUpdate();
  scene.RunRoutines(frameDelta, unscaledDelta, Time::frameCount);
  timer.Charge(profile_.components);
  scene.RunExtensionsAnimate(frameDelta);
  timer.Charge(profile_.animation);
  scene.RunLateUpdate();
  timer.Charge(profile_.components);
  ForEachSystemWith(EngineSystem::Hook::EndStep, [&](EngineSystem& s) { s.EndStep(scene); });
  timer.Charge(profile_.systems);

  scene.FlushDestroyed();
  scenes_->ApplyPending();
  if (interpolateDraw_) {
    // The time left over as a share of a fixed step: 0.0133 of 0.02 gives 0.67. The clamp absorbs
    // a remainder that the loop's tolerance left slightly below zero.
    const double share = std::clamp(fixedAccumulator_ / Time::fixedDeltaTime, 0.0, 1.0);
    // Asks for the active scene again, since ApplyPending may have replaced the one held in scene.
    interpolation_.Capture(scenes_->active(), static_cast<float>(share));
  }
  timer.Charge(profile_.components);
  profile_.total += std::chrono::duration<double>(Clock::now() - stepStart).count();
}

void Engine::Draw(float alpha) {
  // A scene loaded by the last step is drawn once it has started.
  if (!sceneStepped_) return;
  const auto drawStart = Clock::now();
  PhaseTimer timer;
  // Counts pictures, where frameCount counts steps of logic.
  ++Time::frameSerial;
  Scene& scene = scenes_->active();
  if (interpolateDraw_) interpolation_.Apply(alpha);
  ForEachSystemWith(EngineSystem::Hook::Render, [&](EngineSystem& s) { s.Render(scene); });
  ForEachSystemWith(EngineSystem::Hook::BeginGUI, [](EngineSystem& s) { s.BeginGUI(); });
  timer.Charge(profile_.systems);
  scene.RunOnGUI();
  timer.Charge(profile_.components);
  ForEachSystemWith(EngineSystem::Hook::EndGUI, [](EngineSystem& s) { s.EndGUI(); });
  // The next step must start from the real poses, not the blended ones. Without a preceding Apply
  // this does nothing.
  interpolation_.Restore();
  ForEachSystemWith(EngineSystem::Hook::EndFrame, [](EngineSystem& s) { s.EndFrame(); });
  timer.Charge(profile_.systems);
  profile_.total += std::chrono::duration<double>(Clock::now() - drawStart).count();
}

void Engine::SetInterpolateDraw(bool interpolate) {
  interpolateDraw_ = interpolate;
  interpolation_.Clear();
}

void Engine::RunFor(double seconds) {
  // Measured on the unscaled clock, so a time scale of 0 still ends the run. The margin keeps
  // rounding from costing an extra step.
  const double end = Time::unscaledTime + seconds - 1e-9;
  while (Time::unscaledTime < end && !quitRequested_) Step();
}

void Engine::NotifyApplicationPause(bool paused) {
  if (paused == applicationPaused_) return;
  applicationPaused_ = paused;
  for (auto& s : systems_) s->ApplicationPaused(paused);
  scenes_->active().NotifyApplicationPause(paused);
}

void Engine::NotifyGraphicsContext(bool made) {
  for (auto& s : systems_) made ? s->GraphicsContextMade() : s->GraphicsContextLost();
}

}  // namespace engine
