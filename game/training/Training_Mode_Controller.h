#pragma once
// The training exercise of the scene: before the first frame it shows the exercise's objective
// over a frozen scene with every control off; its OK button lets play start with only the
// controls the exercise teaches. The exercise is over when its win or fail panel shows.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class CoreGame;

class Training_Mode_Controller : public engine::Component {
 public:
  /// The live controller, set when it is enabled.
  static inline Training_Mode_Controller* instance = nullptr;

  /// The global time scale that holds the scene still while the objective is read.
  static constexpr float kObjectiveFreeze = 0.000001f;
  /// The exercises, numbered 1 to kExercises.
  static constexpr int kExercises = 5;

  /// The controls an exercise switches on once its objective is accepted.
  struct Controls {
    bool stick = false;
    bool pass = false;
    bool shoot = false;
    bool operator==(const Controls&) const = default;
  };
  /// The controls of an exercise; none for a number outside 1 to kExercises.
  static Controls ControlsOf(int exercise);

  // ---- Scene data
  /// The root of each exercise by number (entry 0 belongs to none).
  std::vector<engine::GameObject*> Levels;
  engine::GameObject* joystick = nullptr;
  engine::GameObject* Pass_button = nullptr;
  engine::GameObject* Shoot_button = nullptr;
  engine::GameObject* Pause_button = nullptr;
  engine::GameObject* Objective_Panel = nullptr;
  engine::GameObject* Level_Cash_Bar = nullptr;
  engine::GameObject* Top_Coins_Bar = nullptr;
  engine::Text* Objective_Text = nullptr;
  /// The objective of each exercise by number (entry 0 belongs to none).
  std::vector<std::string> Task_Objective_Texts;
  CoreGame* coreGame = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Start() override;

  /// Bound to the objective panel's OK button.
  void Training_Ok_Button_Pressed();
  /// Switches both coin bars off (every result of an exercise hides them).
  void HideCoinBars();

  /// The exercise being played (the main menu's selected number).
  static int Exercise();
  /// True from OK until a win or fail panel shows: the exercise is being played.
  bool IsRunning() const;
  /// True once the win or the fail panel shows.
  bool HasEnded() const;
  /// True once the exercise is won.
  bool IsWon() const;
  /// True once the fail panel shows.
  bool IsFailed() const;

 private:
  void ShowControls(const Controls& controls);

  bool accepted_ = false;
};

}  // namespace game
