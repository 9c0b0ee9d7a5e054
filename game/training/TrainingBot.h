#pragma once
// A bot that plays the training exercises through the touch-input layer and the panels' buttons,
// as a person would: it reads the objective and presses OK, uses only the controls the exercise
// has switched on (the stick, the pass button, the shoot button), and presses Next on the win
// panel or Restart on the fail panel. In any other scene it holds nothing.
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {
class GameObject;
}

namespace game {

class Ball;
class CoreGame;
class Training_Mode_Controller;

class TrainingBot : public engine::InputSource {
 public:
  /// Unscaled seconds the bot looks at a panel before it presses its button.
  static constexpr double kReadSeconds = 1.2;
  /// Unscaled seconds a shot is charged.
  static constexpr double kChargeSeconds = 0.25;

  void Sample(engine::InputFrame& frame) override;

 private:
  // Where the controlled player runs this frame, and whether it shoots.
  struct Plan {
    engine::Vector3 runTo{0};
    bool shoot = false;
  };

  void PressAfterReading(const char* button);
  void Play(engine::InputFrame& frame, const Training_Mode_Controller& training, const Ball& ball,
            const engine::GameObject& me);
  Plan PlanFor(int exercise, const Ball& ball, const CoreGame& core, const engine::GameObject& me);
  void Shoot(engine::InputFrame& frame, bool wanted, bool owns);

  const void* panel_ = nullptr;  // the panel being read
  double panelSince_ = 0;
  bool charging_ = false;
  double chargedSince_ = 0;
  int passFrames_ = 0;
  bool passed_ = false;
  int leg_ = 0;  // the waypoint of the exercise's route reached so far
};

}  // namespace game
