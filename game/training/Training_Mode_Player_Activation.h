#pragma once
// The players of an exercise: the children of this object. Just after the scene starts it keeps
// the ones the exercise plays with (the first child; the first two in the passing exercise) and
// switches the others off.
#include "engine/core/Component.h"

namespace game {

class Training_Mode_Player_Activation : public engine::Component {
 public:
  /// Seconds after the scene starts at which the players are chosen.
  static constexpr float kDelay = 0.001f;

  void Awake() override;
  void Start() override;

  /// Keeps the exercise's players on and the others off.
  void Activate();
  /// How many of the first children an exercise plays with; 0 (change nothing) outside 1 to 5.
  static int PlayersOf(int exercise);
};

}  // namespace game
