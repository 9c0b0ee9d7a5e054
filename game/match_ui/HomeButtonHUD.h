#pragma once
// The in-match home button: back to the main menu one second after the click.
#include "engine/core/Component.h"

namespace game {

class HomeButtonHUD : public engine::Component {
 public:
  void Awake() override;
  /// Restores the time scale and loads "MainMenu" after 1 s of game time.
  void OnClick();

 private:
  engine::Routine BackToMenu();
};

}  // namespace game
