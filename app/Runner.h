#pragma once
// Runs the game from its command line: sets up the store, the resources and the engine, plays
// frames headless or in a window, and writes the report.
#include <memory>
#include <string>

#include "app/FrameStats.h"
#include "app/Options.h"
#include "engine/core/Engine.h"

namespace engine {
class RenderSystem;
class UiSystem;
}

namespace app {

class Runner {
 public:
  Runner(Options options, std::string executablePath);
  ~Runner();
  /// Plays until the run's end condition; returns the process exit code.
  int Run();

 private:
  bool SetUp();
  bool ApplyPrefs();
  void AddSystems();
  bool AddTimeline();
  void RequestScreenshotWhenDue();
  bool ShouldStop() const;
  void Loop();
  bool WriteReport(double wallSeconds) const;

  Options options_;
  std::string executablePath_;
  std::unique_ptr<engine::Engine> engine_;
  FrameStats stats_;
  engine::UiSystem* ui_ = nullptr;
  engine::RenderSystem* render_ = nullptr;
  bool headless_ = true;
  bool screenshotTaken_ = false;
};

}  // namespace app
