#pragma once
// The stadium panel of "SelectTeams": shows the stadiums the player owns, sells the others for
// coins, and starts the match in the chosen one. A lock image covers each stadium not owned: it
// keeps the stadium from being chosen and holds its buy button, so an owned one cannot be bought.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

class Stadium_Selection : public engine::Component {
 public:
  /// Seconds from a choice to the loading screen, and from there to the match (game time).
  static constexpr float kChoiceSeconds = 1.5f;
  static constexpr float kLoadingSeconds = 4;
  /// How often a match held back by an interstitial still on screen looks again.
  static constexpr float kAdvertCheckSeconds = 0.1f;
  /// The stadium every player owns.
  static constexpr int kFreeStadium = 1;

  /// One button per stadium; only their count is used.
  std::vector<engine::GameObject*> Level_Buttons;
  /// Lock image per stadium, shown while it is not owned.
  std::vector<engine::GameObject*> Locked_Imgs;
  /// Highlight per stadium; entries may be empty.
  std::vector<engine::GameObject*> Glow_Imgs;
  /// Price in coins per stadium.
  std::vector<int> Stadium_Prices;
  /// Price labels per stadium, written by the scene.
  std::vector<engine::Text*> Stadium_Prices_Text;
  engine::GameObject* Next_Button = nullptr;
  engine::GameObject* InSufficient_Coins_Panel = nullptr;
  /// The panel the back button returns to.
  engine::GameObject* Previous_Panel = nullptr;
  engine::GameObject* Loading_Screen = nullptr;

  Stadium_Selection();

  void Start() override;
  void OnEnable() override;

  // ---- Handlers (with the click sound)
  void Select_stadium(int stadium_no);
  void Buy_Stadium(int buy_no);
  void Close_InSufficient_Coins_Panel();
  void Back_Button_Pressed();
  // ---- Without click
  void Next_Button_Pressed();
  /// Loads "Football_Match".
  void Load_Next_Scene();
  void adson();

  /// Whether stadium N is owned ("Stadium" + N is 1).
  static bool Owned(int stadium_no);

 private:
  bool ValidStadium(int stadium_no) const;
};

}  // namespace game
