#pragma once
// What the drawn frames sent to the GPU, for the report's "render" figures (windowed runs).
#include <array>
#include <vector>

#include "engine/core/Json.h"
#include "engine/render/DrawCounts.h"

namespace app {

class RenderFigures {
 public:
  /// One drawn frame: the 3D scene's and the 2D layer's draws together.
  void Add(const engine::DrawCounts& frame) { frames_.push_back(frame); }
  /// {"draw_calls": {"median", "max"}, "triangles": {"median", "max"},
  ///  "internal_resolution": [width, height] of the 3D scene's target}
  engine::Json ToJson(std::array<int, 2> internalResolution) const;

 private:
  std::vector<engine::DrawCounts> frames_;
};

}  // namespace app
