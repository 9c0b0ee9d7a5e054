#pragma once
// Real-time cost of frames, for the report's "realtime" figures.
#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Json.h"

namespace app {

class FrameStats {
 public:
  /// Figures of the frames from now on: the engine's profile (summed since it started) as it is now.
  explicit FrameStats(const engine::FrameProfile& profileAtStart = {}) : start_(profileAtStart) {}

  /// One frame's real time, ending playSeconds after the scene's load.
  void Add(double milliseconds, double playSeconds) {
    frames_.push_back(milliseconds);
    // The first second holds the start-up's one-off work (shaders, first uploads).
    if (playSeconds > 1) longestAfterFirstSecond_ = std::max(longestAfterFirstSecond_, milliseconds);
  }
  /// {"seconds": wall time, "frame_ms": {"median", "p99", "max", "mean", "max_after_first_second"},
  ///  "cpu_ms_per_frame": {"physics", "components", "animation", "systems", "total"},
  ///  "cpu_steps"}: the CPU figures over the profile's growth since the start, shared among the
  ///  frames added, and the steps of frame logic that growth covers.
  engine::Json ToJson(double wallSeconds, const engine::FrameProfile& profile) const;

 private:
  engine::FrameProfile start_;
  std::vector<double> frames_;
  double longestAfterFirstSecond_ = 0;
};

}  // namespace app
