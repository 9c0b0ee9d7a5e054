#pragma once
// The team screen of "SelectTeams": the player gets a random team, and after a two-second reel
// a random opponent that never equals it; the change-team panel picks another team, and Next
// stores a friendly match and opens the stadium panel.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
class UiTexture;
}  // namespace engine

namespace game {

class Team_Selection : public engine::Component {
 public:
  using Sprite = std::shared_ptr<engine::UiTexture>;

  /// How long the opponent reel spins before the draw, in seconds of game time.
  static constexpr float kReelSeconds = 2;

  // ---- Panels and buttons
  engine::GameObject* Team_Selection_Panel = nullptr;
  engine::GameObject* Stadium_Selection_Panel = nullptr;
  engine::GameObject* Change_Team_Panel = nullptr;
  engine::GameObject* Setting_Panel = nullptr;
  /// Shown while the reel spins; hidden once the opponent is drawn.
  engine::GameObject* TeamSelection_Change_Button = nullptr;
  engine::GameObject* TeamSelection_Next_Button = nullptr;
  /// The change-team panel's Next, shown once a team has been tapped there.
  engine::GameObject* Change_Team_Next_Button = nullptr;

  // ---- The opponent
  /// The reel shown while the opponent is drawn.
  engine::GameObject* Animated_Scroll_Content = nullptr;
  engine::Image* Opponent_Team_Image = nullptr;
  /// Shield sprites by team index (8).
  std::vector<Sprite> Opponent_Team_Icons;

  // ---- The player's team
  engine::Image* Your_Team_Icon = nullptr;
  std::vector<Sprite> Your_Selected_Team_Imgs;
  /// Highlight and name label of each team on the change-team panel, by team index (8 each).
  std::vector<engine::GameObject*> Glow_Imgs;
  std::vector<engine::GameObject*> Players_Name_List;

  // ---- Optional: each side's team name and kit picture, kept in step with its shield
  engine::Text* Your_Team_Name = nullptr;
  engine::Image* Your_Team_Kit = nullptr;
  engine::Text* Opponent_Team_Name = nullptr;
  engine::Image* Opponent_Team_Kit = nullptr;
  /// Kit pictures by team index; empty shows none.
  std::vector<Sprite> Team_Kit_Imgs;

  int User_Team_no = 0;
  int Opponent_Team_No = 0;
  /// The store key of the player's team: "Local" is the one the match reads.
  std::string localOrVisiting_PlayerSetting;
  /// The eight team names by index.
  std::vector<std::string> shieldSprites;

  Team_Selection();

  void OnEnable() override;

  // ---- Handlers (each starts with the click sound)
  void TeamSelection_Next_Button_Pressed();
  void Back_Button_Pressed();
  void Open_Setting_Panel();
  void Close_Setting_Panel();
  void Open_Change_Team_Panel();
  /// Shows team_no as the player's team on the change-team panel (display only).
  void Change_Your_Team_by_Int(int team_no);
  /// Stores team_name as the player's team.
  void Change_Your_Team_by_String(const std::string& team_name);
  void Change_Team_Next_Button_Pressed();

  // ---- Without click
  /// The end of the reel: draws the opponent.
  void Off_Opponent_Team_Animated_Scroller();
  /// Asks for an interstitial advert.
  void adson();

 private:
  bool References();
  void HidePanels();
  /// Stores and shows the opponent one place after the last draw (the clash replacement).
  void ShowOpponent(int index);
  void ShowYourTeam(int index);
  /// Lights one team of the grid and shows its squad, the others dark.
  void Highlight(int team_no);
  std::string StoredPlayerTeam() const;
};

}  // namespace game
