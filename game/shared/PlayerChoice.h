#pragma once
// What the player has chosen for the next match or exercise: the mode, the level and the teams.
// The menus write it (MainMenu's two fields are its names there), and the command line where it
// opens a scene directly; the match, training and the scenes only read it. It outlives the scenes.
#include <string>

namespace game {

struct PlayerChoice {
  /// Set while a training exercise is chosen.
  static inline bool is_Training_Mode = false;
  /// The chosen career level or training exercise (numbers start at 1; kQuickMatch for a quick match).
  static inline int Selected_Level_No = 0;
  static constexpr int kQuickMatch = 0;

  /// True when the match played is a quick match rather than a career level.
  static bool IsQuickMatch() { return !is_Training_Mode && Selected_Level_No == kQuickMatch; }

  /// Whether the chosen mode is training and its exercise the one numbered `exercise`.
  static bool IsExercise(int exercise) { return is_Training_Mode && Selected_Level_No == exercise; }
  /// The home team the team screen stored ("Local"), or the default home team before any choice.
  static std::string HomeTeam();
  /// The away team the team screen stored ("Visit"), or the default away team before any choice.
  static std::string AwayTeam();
};

}  // namespace game
