#pragma once
// Holds a named button of the touch-input layer for as long as a finger presses its on-screen
// button (the pass and shoot buttons of the match).
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Selectable;
}

namespace game {

class HoldButton : public engine::Component {
 public:
  /// The touch-input button held while pressed ("Fire1", "Fire2").
  std::string buttonName;

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  engine::Selectable* control_ = nullptr;
  bool held_ = false;
};

}  // namespace game
