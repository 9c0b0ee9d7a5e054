#pragma once
// The frame loop: one Engine runs the active scene frame by frame, with the subsystems that
// live outside scenes (window, input, renderer, audio) plugged in as EngineSystems.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/FrameInterpolation.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

/// A subsystem called at fixed points of every frame. All hooks are optional.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // The base versions of the per-frame hooks note that the system has none of its own, so the
  // engine stops calling that hook on it (a system overriding one never calls the base).
  /// Start of a frame, before any clock moves (window events).
  virtual void BeginFrame() { NoHook(Hook::BeginFrame); }
  /// After the fixed steps, before Update (the touch-input layer samples here).
  virtual void SampleInput() { NoHook(Hook::SampleInput); }
  /// After LateUpdate in every step of frame logic, drawn or not (the UI's layout, which the
  /// next step's clicks hit).
  virtual void EndStep(Scene& /*scene*/) { NoHook(Hook::EndStep); }
  /// Drawing a picture, after the steps of its display frame.
  virtual void Render(Scene& /*scene*/) { NoHook(Hook::Render); }
  /// Around the components' OnGUI calls.
  virtual void BeginGUI() { NoHook(Hook::BeginGUI); }
  virtual void EndGUI() { NoHook(Hook::EndGUI); }
  /// End of a drawn frame (present the picture).
  virtual void EndFrame() { NoHook(Hook::EndFrame); }
  /// A new scene has been built.
  virtual void SceneLoaded(Scene& /*scene*/) {}
  /// The app went to the background (true) or came back (false).
  virtual void ApplicationPaused(bool /*paused*/) {}
  /// The GL context is going: drop every GPU object made in it (it may already be dead).
  virtual void GraphicsContextLost() {}
  /// A new GL context is current: make again what GraphicsContextLost dropped.
  virtual void GraphicsContextMade() {}

 private:
  friend class Engine;
  enum class Hook : uint8_t { BeginFrame, SampleInput, EndStep, Render, BeginGUI, EndGUI, EndFrame };
  static constexpr int kHookCount = 7;
  static constexpr uint8_t HookBit(Hook hook) { return static_cast<uint8_t>(1u << static_cast<unsigned>(hook)); }
  void NoHook(Hook hook) { unusedHooks_ |= HookBit(hook); }
  uint8_t unusedHooks_ = 0;  // per-frame hooks found to be the base's empty ones
};

/// CPU seconds spent in each part of the frame since the engine started.
struct FrameProfile {
  double physics = 0;     ///< physics steps and their contact callbacks
  double components = 0;  ///< Start, FixedUpdate, Update, routines, LateUpdate, OnGUI
  double animation = 0;   ///< clip sampling and clip events
  double systems = 0;     ///< input, rendering, GUI, audio and the rest of the subsystems
  double total = 0;       ///< whole frames
  long long steps = 0;    ///< steps of frame logic the seconds cover
};

struct EngineOptions {
  /// Seconds of one step of frame logic, whatever the display's rate.
  float fixedFrameTime = 1.0f / 60.0f;
  /// Seed of the engine's random generator.
  unsigned long long seed = 1;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// The engine being run; there is one at a time.
  static Engine& Get();
  static Engine* Current() { return current_; }

  SceneManager& sceneManager() { return *scenes_; }
  Scene& scene() { return scenes_->active(); }
  const EngineOptions& options() const { return options_; }

  /// Adds a subsystem; hooks run in the order systems were added.
  template <class T>
  T& AddSystem(std::unique_ptr<T> system) {
    T& ref = *system;
    systems_.push_back(std::move(system));
    systemHooksDirty_ = true;
    return ref;
  }
  template <class T>
  T* GetSystem() const {
    for (const auto& s : systems_) {
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    }
    return nullptr;
  }

  /// Loads the first scene now. False for an unknown name.
  bool Start(const std::string& sceneName);
  /// Runs one step of frame logic of the options' fixed frame time and draws it.
  void Step() { Step(options_.fixedFrameTime); }
  /// Runs one step of frame logic whose unscaled length is unscaledDelta seconds and draws it.
  void Step(float unscaledDelta);
  /// One display frame of displaySeconds (capped at Time::maxDeltaTime): the steps of frame
  /// logic, one fixed frame time each, that bring the logic level with or just past the
  /// display's clock, while stop() answers false; then the picture at the display's time between
  /// the last two steps. A step that loads a scene is the frame's last: building a scene and its
  /// first picture (the uploads of what it shows) are each a one-off job, and they go to frames of
  /// their own. A scene loaded and not yet stepped steps at once in the next frame, due or not,
  /// so that its first picture does not wait. Returns the steps run.
  template <class StopWhen>
  int DisplayFrame(double displaySeconds, StopWhen&& stop) {
    BeginFrame();
    const double step = options_.fixedFrameTime;
    displayAhead_ += std::min<double>(displaySeconds, Time::maxDeltaTime);
    const int loads = scenes_->loads();
    int steps = 0;
    for (; (displayAhead_ > kClockDust || !sceneStepped_) && scenes_->loads() == loads && !stop(); ++steps) {
      displayAhead_ -= step;
      Simulate(options_.fixedFrameTime);
    }
    // A display stopped short is drawn at the last step; one whose frames end on a step (60 Hz,
    // every third frame at 90) keeps no rounding dust that would later cost it a step. A load
    // keeps the time still due for the next frame's steps.
    const bool loaded = scenes_->loads() != loads;
    if (!loaded && displayAhead_ > -kClockDust) displayAhead_ = 0;
    // A step taken before it was due puts the picture at the last step.
    Draw(static_cast<float>(std::clamp(1 + displayAhead_ / step, 0.0, 1.0)));
    return steps;
  }
  /// Start of a display frame: the systems' BeginFrame (window events).
  void BeginFrame();
  /// One step of frame logic whose unscaled length is unscaledDelta seconds: the fixed steps
  /// due, input, Update, routines, animation, LateUpdate, destruction and scene loads.
  void Simulate(float unscaledDelta);
  /// Draws the picture alpha (0..1) of the way from the step before last to the last one
  /// (interpolated only when switched on), then OnGUI, then presents it.
  void Draw(float alpha);
  /// Whether a picture moves transforms between steps (a window at its display's rate).
  void SetInterpolateDraw(bool interpolate);
  /// Runs frames until the given unscaled seconds have passed.
  void RunFor(double seconds);
  /// Tells every system and live component that the app went to the background or came back;
  /// a repeat of the state it is already in is ignored.
  void NotifyApplicationPause(bool paused);
  /// True between going to the background and coming back.
  bool applicationPaused() const { return applicationPaused_; }
  /// Tells every system that the GL context is going (lost) or that a new one is current.
  void NotifyGraphicsContext(bool made);

  /// Where the frames' time went, summed since start.
  const FrameProfile& profile() const { return profile_; }

  /// Whether work whose only result is the picture (bone poses no play reads, the UI's paint, a
  /// head turned to the ball, the dust's particles) is done: on when drawing or asked for (--full-simulation), off for a
  /// plain headless run, which then gives the same report sooner. On without an engine.
  static bool ComputesUnseen() {
    const Engine* engine = Current();
    return !engine || engine->computeUnseen_;
  }
  void SetComputeUnseen(bool compute) { computeUnseen_ = compute; }

  /// Asks the frame loop to stop.
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  static inline Engine* current_ = nullptr;  // asked for several hundred times a frame
  EngineOptions options_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  // The systems that have each per-frame hook, in the order they were added; rebuilt when one
  // comes or turns out to have only the base's hook. Most systems have two or three of the seven.
  std::array<std::vector<EngineSystem*>, EngineSystem::kHookCount> systemHooks_;
  bool systemHooksDirty_ = true;
  template <class F>
  void ForEachSystemWith(EngineSystem::Hook hook, F&& f);
  void RebuildSystemHooks();
  double fixedAccumulator_ = 0;
  // Seconds the display's clock is ahead of the frame logic's: above 0 a step is due; after the
  // steps of a frame between minus one step and 0.
  double displayAhead_ = 0;
  static constexpr double kClockDust = 1e-6;
  FrameInterpolation interpolation_;
  bool interpolateDraw_ = false;
  bool sceneStepped_ = false;  // a step has run on the active scene since it loaded
  FrameProfile profile_;
  bool quitRequested_ = false;
  bool applicationPaused_ = false;
  bool computeUnseen_ = true;
};

}  // namespace engine
