#pragma once
// Hands the touch-input layer's pointers (mouse and fingers) to the retained UI each frame.
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {
class CanvasSystem;
}

namespace app {

class PointerBridge : public engine::EngineSystem {
 public:
  explicit PointerBridge(engine::CanvasSystem& ui) : ui_(ui) {}
  /// Runs after the input system has sampled and before the UI handles pointers.
  void SampleInput() override;

 private:
  engine::CanvasSystem& ui_;
  std::map<long long, engine::Vector2> last_;
};

}  // namespace app
