#pragma once
// The main menu's fields that outlive it: which mode the next match scene plays.

namespace game {

class MainMenu {
 public:
  /// Set while a training exercise is chosen.
  static inline bool is_Training_Mode = false;
  /// The chosen career level or training exercise.
  static inline int Selected_Level_No = 0;
};

}  // namespace game
