#pragma once
// Real-time cost of frames, for the report's "realtime" figures.
#include <vector>

#include "engine/core/Json.h"

namespace app {

class FrameStats {
 public:
  void Add(double milliseconds) { frames_.push_back(milliseconds); }
  /// {"seconds": wall time, "frame_ms": {"median", "p99", "max"}}
  engine::Json ToJson(double wallSeconds) const;

 private:
  std::vector<double> frames_;
};

}  // namespace app
