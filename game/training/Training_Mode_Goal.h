#pragma once
// A target zone of an exercise: a trigger volume that wins the exercise 0.4 s after the ball
// enters it. A second entry before or after the win shows the same result again.
#include "engine/core/Component.h"

namespace game {

class Training_Mode_Goal : public engine::Component {
 public:
  /// Seconds between the ball entering the zone and the win.
  static constexpr float kDelay = 0.4f;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  /// The win: the win panel over the exercise, controls and coin bars off.
  void Task_Done();
};

}  // namespace game
