#pragma once
// The career screen: shows the career list or, after the main menu's training button, the
// training list; its mode tabs (only tab 1's key is ever stored, so the others stay locked), its
// settings panel, and the back and next buttons that leave through the loading screen (Next for the
// highlighted level or exercise).
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class Career_Mode : public engine::Component, public engine::LiveInstance<Career_Mode> {
 public:
  /// Per mode tab; an entry may be empty (no tab under that number).
  std::vector<engine::Button*> Mode_Buttons;
  std::vector<engine::GameObject*> Modes_Locked_Imgs;
  /// Entry 1 holds the career list, entry 2 the training list.
  std::vector<engine::GameObject*> Level_Panels;
  std::vector<engine::GameObject*> Bottom_Lines;
  /// Entry 1 is the career trophy.
  std::vector<engine::GameObject*> Trophy;
  engine::GameObject* Trophy_BG_Img = nullptr;
  engine::GameObject* Setting_Panel = nullptr;
  engine::GameObject* Loading_Screen = nullptr;

  /// The list panels' numbers.
  static constexpr int kCareerPanel = 1;
  static constexpr int kTrainingPanel = 2;
  /// Seconds from the back or next button to the scene it leads to.
  static constexpr float kLeaveDelay = 4;

  void Awake() override;
  void OnEnable() override;

  void Mode_Button_Pressed(int mode_no);
  void Open_Setting_Panel();
  void Close_Setting_Panel();
  void Back_Button_Pressed();
  void Next_Button_Pressed();
  void Change_Scene_to_MainMenu();
  void Change_Scene_to_SelectTeams();
  void Change_Scene_to_Training_Mode();
};

}  // namespace game
