#pragma once
// Asks another object's components to run a named operation whenever this object is switched on
// (the win panel starts the win sequence of the match controller when it shows).
#include <string>

#include "engine/core/Component.h"

namespace game {

class RunOnEnable : public engine::Component {
 public:
  engine::GameObject* target = nullptr;
  std::string operation;

  void OnEnable() override;
};

}  // namespace game
