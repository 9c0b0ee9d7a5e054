#pragma once
// Switches other objects off whenever its own object is switched on: a result panel puts away the
// MENU and pause buttons of play, which would otherwise stand over it and still take a tap.
#include <vector>

#include "engine/core/Component.h"

namespace game {

class HideOnEnable : public engine::Component {
 public:
  std::vector<engine::GameObject*> targets;

  void OnEnable() override;
};

}  // namespace game
