#pragma once
// Real-time cost of frames, for the report's "realtime" figures.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Json.h"

namespace app {

class FrameStats {
 public:
  void Add(double milliseconds) { frames_.push_back(milliseconds); }
  /// {"seconds": wall time, "frame_ms": {"median", "p99", "max"},
  ///  "cpu_ms_per_frame": {"physics", "components", "animation", "systems", "total"}}
  engine::Json ToJson(double wallSeconds, const engine::FrameProfile& profile) const;

 private:
  std::vector<double> frames_;
};

}  // namespace app
