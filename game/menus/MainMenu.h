#pragma once
// The main menu: the mode buttons (quick match and career open only once training is finished,
// else the warning panel), training, the settings, quit and warning panels, the store links.
// Its two static fields are the menus' names for the player's choice, which the next scenes read.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/shared/PlayerChoice.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class MainMenu : public engine::Component, public engine::LiveInstance<MainMenu> {
 public:
  /// The chosen mode, as PlayerChoice holds it: set while a training exercise is chosen.
  static inline bool& is_Training_Mode = PlayerChoice::is_Training_Mode;
  /// The chosen career level or training exercise, as PlayerChoice holds it (numbers start at 1).
  static inline int& Selected_Level_No = PlayerChoice::Selected_Level_No;

  /// Game seconds between a mode choice and its scene.
  static constexpr float kLoadDelay = 0.1f;
  /// The mode buttons' colour before training is finished.
  static constexpr engine::Color kDimmedModeButton{0.5f, 0.5f, 0.55f, 1};

  engine::GameObject* Setting_Panel = nullptr;
  engine::GameObject* Quit_Panel = nullptr;
  engine::GameObject* Warning_Panel = nullptr;
  /// Their images turn opaque white once training is finished.
  engine::GameObject* Career_Mode_Button = nullptr;
  engine::GameObject* Quick_Match_Button = nullptr;
  /// The balance shown on the menu (optional; a coins display may keep it current too).
  engine::Text* coinsText = nullptr;

  void Awake() override;
  /// The enable step: seeds the balance and training keys, shows the balance and lights the mode
  /// buttons when training is finished. Run again in place when a reward finishes training.
  void OnEnable() override;
  void Start() override;

  void Quick_Match_Button_Pressed();
  void Career_Mode_Button_Pressed();
  void Training_Mode_Button_Pressed();
  /// The warning panel's two ways on (they do not test training) and its way back.
  void Close_Warning_Panel();
  void Close_Warning();
  void Back();
  void ON_Setting_Panel();
  void OFF_Setting_Panel();
  void ON_Quit_Panel();
  void OFF_Quit_Panel();
  void Quit_Game();
  /// The quit panel's "no": hides the quit panel.
  void Do_Not_Quit_Game();
  void Rate_Us_Button_Pressed();
  void Privacy_Button_Pressed();
  void More_Games_Button_Pressed();
  /// Until the share sheet exists: opens the game's store page, the address a share carries.
  void Share_Button_Pressed();

  /// The delayed load of every way out of the menu.
  void LoadScene(const char* name);

 private:
  static bool TrainingFinished();
  void EnterMode(const char* scene, bool storesFriendly);
};

}  // namespace game
