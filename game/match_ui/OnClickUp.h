#pragma once
// The team-selection arrow that steps the list up: a click asks the team-selection manager to run
// its "Up" operation.
#include "engine/core/Component.h"

namespace game {

class OnClickUp : public engine::Component {
 public:
  /// The object carrying the team-selection manager (scene data).
  engine::GameObject* selectTeamManager = nullptr;

  OnClickUp();
  /// Bound to the control's click: runs "Up" on the team-selection manager, if one is set.
  void OnPointerClick();
};

}  // namespace game
