#pragma once
// Real-time cost of frames, for the report's "realtime" figures.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Json.h"

namespace app {

class FrameStats {
 public:
  /// Figures of the frames from now on: the engine's profile (summed since it started) as it is now.
  explicit FrameStats(const engine::FrameProfile& profileAtStart = {}) : start_(profileAtStart) {}

  void Add(double milliseconds) { frames_.push_back(milliseconds); }
  /// {"seconds": wall time, "frame_ms": {"median", "p99", "max", "mean"},
  ///  "cpu_ms_per_frame": {"physics", "components", "animation", "systems", "total"}}, the CPU
  ///  figures over the profile's growth since the start, shared among the frames added.
  engine::Json ToJson(double wallSeconds, const engine::FrameProfile& profile) const;

 private:
  engine::FrameProfile start_;
  std::vector<double> frames_;
};

}  // namespace app
