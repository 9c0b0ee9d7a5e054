#pragma once
// A "play again" button: a friendly match, through team selection, 0.1 s after the click.
#include "engine/core/Component.h"

namespace game {

class FriendlyMatch : public engine::Component {
 public:
  static constexpr float kDelay = 0.1f;

  void Awake() override;
  /// Stores the friendly match kind and leaves for the team screen at normal speed.
  void OnClick();

 private:
  engine::Routine ToTeamSelection();
};

}  // namespace game
