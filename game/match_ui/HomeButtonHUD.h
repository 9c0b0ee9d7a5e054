#pragma once
// The in-match home buttons (on the HUD and in the pause menu): back to the main menu one second
// after the click, behind the loading screen, with the match stopped from ending meanwhile.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class HomeButtonHUD : public engine::Component {
 public:
  /// Covers the match while it is left; optional.
  engine::GameObject* Loading_Screen = nullptr;

  static constexpr float kDelay = 1;

  void Awake() override;
  /// Restores the time scale and loads "MainMenu" after 1 s of game time. With no main menu to go
  /// to, it logs so and leaves the match as it is (paused stays paused).
  void OnClick();

 private:
  engine::Routine BackToMenu();
  bool leaving_ = false;
};

}  // namespace game
