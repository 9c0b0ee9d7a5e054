#pragma once
// A pick-up trigger: a home player walking into it takes the ball if nobody has it.
#include "engine/core/Component.h"

namespace engine {
class Collider;
}

namespace game {

class mypas : public engine::Component {
 public:
  /// The ball's object (set in the scene).
  engine::GameObject* ball = nullptr;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
