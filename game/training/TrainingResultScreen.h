#pragma once
// The training half of the result screen behind the win and fail panels of "Training_Gameplay".
// A win has stored its unlock as its panel showed, so the buttons only go on: Next loads the
// exercise after the one played (the main menu after the last), Restart plays the exercise again,
// Home goes back to the main menu. Every path out sets the time scale back to 1.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class TrainingResultScreen : public engine::Component {
 public:
  /// Seconds from Next to the loading screen and to the next scene.
  static constexpr float kLoadingAfterNext = 2;
  static constexpr float kSceneAfterNext = 3;
  static constexpr float kSceneAfterRestart = 0.2f;
  static constexpr float kSceneAfterHome = 0.5f;

  /// The panels' buttons, all made not interactable by Next.
  std::vector<engine::GameObject*> Level_Win_Buttons;
  /// Shown by setting its scale to 1 (it stays active at scale 0 until then).
  engine::GameObject* Loading_Screen = nullptr;

  /// The exercise after the one played, 0 after the last.
  static int NextExercise();

  void Awake() override;
  /// Reports the training count the screen opens at.
  void Start() override;

  void Next_Button_Pressed();
  void Restart_Button_Pressed();
  void Home_Button_Pressed();
  void Enable_Loading_Screen();
  void Training_Mode_Scene();
  void Restart_Training_Scene();
  void Change_Scene_To_Main_Menu();

  bool allLevelsCompleted() const { return IsAll_Levels_Comleted; }

 private:
  void LeaveAtFullSpeed();

  bool IsAll_Levels_Comleted = false;
};

}  // namespace game
