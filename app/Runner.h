#pragma once
// Runs the game from its command line: sets up the store, the resources and the engine, plays
// frames headless or in a window, and writes the report.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Json.h"
#include "app/FrameStats.h"
#include "app/Options.h"
#include "app/RenderFigures.h"
#include "engine/core/Engine.h"

namespace engine {
class RenderSystem;
class CanvasSystem;
class UiDrawSystem;
}

namespace app {

class SceneLog;

class Runner {
 public:
  using Clock = std::chrono::steady_clock;

  /// processStart: the earliest clock reading of the process, for the report's start-up time.
  Runner(Options options, std::string executablePath, Clock::time_point processStart = Clock::now());
  ~Runner();
  /// Sets up, plays until the run's end condition and writes the report; returns the process exit code.
  int Run();

  /// Opens the store, applies the prefs, makes the engine and its systems and loads the first
  /// scene. False on a bad pref, an unreadable input timeline or an unknown scene.
  bool SetUp();
  /// Plays frames until the run's end condition, its seconds counted from the last scene load.
  void Play();
  /// Loads the run's scene anew over the one playing, as a player starting the next match
  /// would; the end condition and the frame figures start over. False for an unknown scene.
  bool Reload();
  /// Plays `count` runs one after another (Play, then Reload before each next one), calling
  /// afterEach when each has ended. False when a reload fails.
  bool PlayRuns(int count, const std::function<void()>& afterEach);
  /// The engine made by SetUp; null before.
  engine::Engine* engine() const { return engine_.get(); }

 private:
  bool PathsAreOfTheirKind() const;
  bool ApplyPrefs();
  void SetUpServices();
  void SetUpDeviceServices();
  void AddSystems();
  void LogRenderScale() const;
  bool AddTimeline();
  std::string SceneName() const;
  double PlaySeconds() const;
  void RequestScreenshotWhenDue();
  bool ShouldStop() const;
  bool WriteReport(double wallSeconds, engine::Json matches) const;

  Options options_;
  std::string executablePath_;
  Clock::time_point processStart_;
  double startupMs_ = -1;     // process start to the end of the first frame; -1 until then
  double playStartTime_ = 0;  // unscaled clock at the last scene load
  long long displayFrames_ = 0;  // pictures drawn since start (steps of frame logic: Time::frameCount)
  std::unique_ptr<engine::Engine> engine_;
  FrameStats stats_;
  RenderFigures renderFigures_;
  engine::CanvasSystem* ui_ = nullptr;
  engine::RenderSystem* render_ = nullptr;
  engine::UiDrawSystem* gui_ = nullptr;
  SceneLog* sceneLog_ = nullptr;
  bool headless_ = true;
  bool screenshotTaken_ = false;
};

}  // namespace app
