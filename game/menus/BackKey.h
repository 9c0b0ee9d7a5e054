#pragma once
// The back key on a menu screen (Android's back button; Backspace or the AC Back key on a keyboard;
// key:Back in a timeline): it closes the open panel, the topmost first, else presses the screen's
// own way back (the previous screen, or the quit panel on the main menu). Each press goes through
// the named button, so it does what a finger on that button would, and nothing when the button is
// hidden, not interactable or covered.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class BackKey : public engine::Component {
 public:
  struct Panel {
    engine::GameObject* panel = nullptr;
    /// The button that closes it.
    std::string closeButton;
  };
  /// Looked at in order: put the panel that opens over the others first.
  std::vector<Panel> panels;
  /// Pressed when no panel is open; none when empty.
  std::string backButton;

  void Update() override;

 private:
  static void Press(const std::string& button);
};

}  // namespace game
