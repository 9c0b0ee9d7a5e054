#pragma once
// The simpler splash controller: the privacy notice on a first launch, else (and after OK) the
// loading screen for 4 s of game time before the main menu. The splash scene uses Loading, with
// its filling bar; this one serves a splash without a bar.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class Splash_Screen : public engine::Component {
 public:
  /// Game seconds the loading screen shows before the main menu loads.
  static constexpr float kLoadingSeconds = 4;

  engine::GameObject* Privacy_Screen = nullptr;
  engine::GameObject* Loading_screen = nullptr;

  void Awake() override;
  void OnEnable() override;

  void Ok_Button_Pressed();
  void Change_Scene_To_MainMenu();
};

}  // namespace game
