#pragma once
// Every key of the persistent store, with the value its readers assume when it is absent. Each
// key is seeded by the first component that needs it (a has-key test, then a write); nothing
// deletes a key, so progress only grows.
#include <string>

namespace game::keys {

// ---- Integers
/// 1 once the privacy notice has been confirmed.
inline constexpr const char* SetPrivacy = "SetPrivacy";
/// The coin balance; seeded 0 by the main menu.
inline constexpr const char* Total_Coins = "Total_Coins";
/// 1 once training is finished: quick match and career open; seeded 0 by the main menu.
inline constexpr const char* IsTrainingModeCompleted = "IsTrainingModeCompleted";
/// 1 once a mode was entered after training; nothing else reads it.
inline constexpr const char* warningpanel = "warningpanel";
/// Highest unlocked career level, 1 to 10; seeded 1 by the level list.
inline constexpr const char* Unlocked_Levels_Of_Panel1 = "Unlocked_Levels_Of_Panel1";
/// Highest unlocked training exercise, 1 to 5; seeded 1 by the level list.
inline constexpr const char* Unlocked_Levels_Of_Training_Mode = "Unlocked_Levels_Of_Training_Mode";
/// Prefix of "Mode" + N: 1 = mode tab N can be pressed.
inline constexpr const char* ModePrefix = "Mode";
/// Prefix of "Stadium" + N: 1 = stadium N is owned (stadium 1 always is).
inline constexpr const char* StadiumPrefix = "Stadium";
/// The stadium chosen for the next match.
inline constexpr const char* Selected_Stadium = "Selected_Stadium";
/// Match-length setting that sets the clock's speed.
inline constexpr const char* TimeMatch = "TimeMatch";
/// Career total of the player's goals.
inline constexpr const char* Goals = "Goals";
/// Final score of the last match.
inline constexpr const char* ScoreLocal = "ScoreLocal";
inline constexpr const char* ScoreVisit = "ScoreVisit";

// ---- Floats
/// Music and sound-effect volumes, 0 to 1; a follower raises 0 or less to 1 when enabled.
inline constexpr const char* Music = "Music";
inline constexpr const char* Sound = "Sound";

// ---- Texts
/// "Easy", "Medium" or "Hard"; anything else plays as medium. Seeded "Medium" by the match.
inline constexpr const char* LevelOfDifficulty = "LevelOfDifficulty";
/// The match kind: "Friendly" (the only one written), "Training", "Online".
inline constexpr const char* KindCompetition = "KindCompetition";
/// The player's and the opponent's team names.
inline constexpr const char* Local = "Local";
inline constexpr const char* Visit = "Visit";
inline constexpr const char* CupTeam = "CupTeam";
/// Written "Yes" when a friendly match starts; nothing reads it.
inline constexpr const char* NeverPlayed = "NeverPlayed";

// ---- Values the readers compare with
inline constexpr const char* kEasy = "Easy";
inline constexpr const char* kMedium = "Medium";
inline constexpr const char* kHard = "Hard";
inline constexpr const char* kFriendly = "Friendly";
inline constexpr const char* kTraining = "Training";
inline constexpr const char* kOnline = "Online";
inline constexpr const char* kNeverPlayedYes = "Yes";

// ---- What readers assume when a key is absent
inline constexpr int kDefaultTimeMatch = 5;
inline constexpr int kFirstUnlockedLevel = 1;
inline constexpr int kCareerLevels = 10;
inline constexpr int kTrainingExercises = 5;
inline constexpr const char* kDefaultDifficulty = kMedium;
inline constexpr const char* kDefaultLocalTeam = "EEUU";
inline constexpr const char* kDefaultVisitTeam = "Germany";

/// A composed key: the prefix followed by the number in decimal ("Stadium" + 3 = "Stadium3").
inline std::string Composed(const char* prefix, int number) { return prefix + std::to_string(number); }

}  // namespace game::keys
