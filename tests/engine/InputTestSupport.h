#pragma once
// Shared pieces of the input tests: an engine with the input system, and a plain level source.
#include <memory>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace input_test {

/// A source that reports exactly what the test sets, with no queue of its own.
class LevelSource : public engine::InputSource {
 public:
  std::set<std::string> buttons;
  std::set<engine::KeyCode> keys;
  float horizontal = 0;

  void Sample(engine::InputFrame& frame) override {
    frame.buttons.insert(frame.buttons.end(), buttons.begin(), buttons.end());
    frame.keys.insert(frame.keys.end(), keys.begin(), keys.end());
    frame.axes.emplace_back("Horizontal", horizontal);
  }
};

/// A headless engine at 1/60 s a frame with the input system added.
struct InputEngine {
  engine::Engine engine{engine::EngineOptions{1.0f / 60.0f, 7}};
  engine::InputSystem& input = engine.AddSystem(std::make_unique<engine::InputSystem>());
};

}  // namespace input_test
