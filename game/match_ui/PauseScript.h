#pragma once
// Pause for the match: the "Pause" button, the back key or the on-screen button toggles it. Pausing
// shows the pause menu after 0.1 s, hides the match groups and stops game time; resuming undoes it.
// Pausing also asks for an interstitial advert (MenuInterstitial). Going to the background pauses
// at once and coming back leaves it paused. Once the match has ended, its result panel is up and
// pausing does nothing.
#include "engine/core/Component.h"

namespace game {

class PauseScript : public engine::Component, public engine::LiveInstance<PauseScript> {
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
  void OnApplicationPause(bool toBackground) override;

  void pause();
  void Showpanels();
  void Increasetime();
  void Normalime();
  void Showadss() {}

 private:
  void ShowMatchGroups(bool visible);
  static bool MatchOver();
  static void SetMasterVolume(float volume);
};

}  // namespace game
