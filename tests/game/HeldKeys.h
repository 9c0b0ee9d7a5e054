#pragma once
// A touch-input source that holds the keys a test names, as a keyboard would.
#include <vector>

#include "engine/input/Input.h"

namespace game_test {

class HeldKeys : public engine::InputSource {
 public:
  std::vector<engine::KeyCode> keys;
  void Sample(engine::InputFrame& frame) override { frame.keys.insert(frame.keys.end(), keys.begin(), keys.end()); }
};

}  // namespace game_test
