#pragma once
// The frame loop: one Engine runs the active scene frame by frame, with the subsystems that
// live outside scenes (window, input, renderer, audio) plugged in as EngineSystems.
#include <memory>
#include <vector>

#include "engine/core/SceneManager.h"

namespace engine {

/// A subsystem called at fixed points of every frame. All hooks are optional.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  /// Start of a frame, before any clock moves (window events).
  virtual void BeginFrame() {}
  /// After the fixed steps, before Update (the touch-input layer samples here).
  virtual void SampleInput() {}
  /// After LateUpdate.
  virtual void Render(Scene& /*scene*/) {}
  /// Around the components' OnGUI calls.
  virtual void BeginGUI() {}
  virtual void EndGUI() {}
  /// End of a frame, after destruction and scene loads (present the picture).
  virtual void EndFrame() {}
  /// A new scene has been built.
  virtual void SceneLoaded(Scene& /*scene*/) {}
  /// The app went to the background (true) or came back (false).
  virtual void ApplicationPaused(bool /*paused*/) {}
  /// The GL context is going: drop every GPU object made in it (it may already be dead).
  virtual void GraphicsContextLost() {}
  /// A new GL context is current: make again what GraphicsContextLost dropped.
  virtual void GraphicsContextMade() {}
};

/// CPU seconds spent in each part of the frame since the engine started.
struct FrameProfile {
  double physics = 0;     ///< physics steps and their contact callbacks
  double components = 0;  ///< Start, FixedUpdate, Update, routines, LateUpdate, OnGUI
  double animation = 0;   ///< clip sampling and clip events
  double systems = 0;     ///< input, rendering, GUI, audio and the rest of the subsystems
  double total = 0;       ///< whole frames
};

struct EngineOptions {
  /// Seconds the unscaled clock advances per Step() without an argument (headless runs).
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
  static Engine* Current();

  SceneManager& sceneManager() { return *scenes_; }
  Scene& scene() { return scenes_->active(); }
  const EngineOptions& options() const { return options_; }

  /// Adds a subsystem; hooks run in the order systems were added.
  template <class T>
  T& AddSystem(std::unique_ptr<T> system) {
    T& ref = *system;
    systems_.push_back(std::move(system));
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
  /// Runs one frame whose unscaled length is the options' fixed frame time.
  void Step() { Step(options_.fixedFrameTime); }
  /// Runs one frame whose unscaled length is unscaledDelta seconds.
  void Step(float unscaledDelta);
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
  EngineOptions options_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  double fixedAccumulator_ = 0;
  FrameProfile profile_;
  bool quitRequested_ = false;
  bool applicationPaused_ = false;
  bool computeUnseen_ = true;
};

}  // namespace engine
