#pragma once
// The team-selection arrow that steps the list down. It carries the manager reference like
// OnClickUp, but its click does nothing.
#include "engine/core/Component.h"

namespace game {

class OnClickDown : public engine::Component {
 public:
  /// The object carrying the team-selection manager (scene data).
  engine::GameObject* selectTeamManager = nullptr;

  OnClickDown();
  /// Bound to the control's click; does nothing.
  void OnPointerClick() {}
};

}  // namespace game
