#pragma once
// The result screen behind the match's win and lose panels. A win has stored what it earns (its
// bonus, the level's reward and the unlock) before the buttons open, so they only go on: Next to the
// career screen (the main menu after the last level), Restart plays the match again, Home goes
// back to the main menu. The buttons open once the result is settled (a win's bonus paid), and
// each press locks them all again, so one screen makes one choice.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class buttonmanager1 : public engine::Component {
 public:
  /// Every button of the win and lose panels.
  std::vector<engine::Button*> Level_Win_Buttons;
  /// Covers the screen while the next scene loads; hidden until a button shows it.
  engine::GameObject* Loading_Screen = nullptr;

  /// Seconds from Next to the loading screen and to the career screen.
  static constexpr float kLoadingScreenDelay = 2;
  static constexpr float kNextSceneDelay = 3;
  static constexpr float kRestartDelay = 0.2f;
  static constexpr float kHomeDelay = 0.5f;

  void Awake() override;
  void Start() override;
  void Update() override;

  // ---- Button handlers
  void Next_Button_Pressed();
  void Restart_Button_Pressed();
  void Home_Button_Pressed();

  /// Hides the coin icon and shows the loading screen.
  void Enable_Loading_Screen();

  // ---- Scene loaders (delayed calls)
  void Next_Scene();
  void Restart_Scene();
  void Restart_Training_Scene();
  void Training_Mode_Scene();
  void Change_Scene_To_Main_Menu();

 private:
  void SetButtons(bool interactable);
  void ShowLoadingScreen();
  void ShowBalance();
  bool settled_ = false;
};

}  // namespace game
