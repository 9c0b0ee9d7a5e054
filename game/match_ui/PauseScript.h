#pragma once
// Pause for the match: the "Pause" button or the on-screen button toggles it. Pausing shows the
// pause menu after 0.1 s, hides the match groups and stops game time; resuming undoes it. Pausing
// also asks for an interstitial advert (MenuInterstitial).
#include "engine/core/Component.h"

namespace game {

class PauseScript : public engine::Component {
 public:
  engine::GameObject* pausemenu = nullptr;
  engine::GameObject* Player_Team_to_Off = nullptr;
  engine::GameObject* Opponent_Team_to_Off = nullptr;
  engine::GameObject* Control_Input = nullptr;
  engine::GameObject* Score_Bar_Img = nullptr;
  bool paused = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  void pause();
  void Showpanels();
  void Increasetime();
  void Normalime();
  void Showadss() {}

 private:
  void ShowMatchGroups(bool visible);
  static void SetMasterVolume(float volume);
};

}  // namespace game
