#pragma once
// The career's ramp: the ten levels start winnable for a player new to the game and end a match
// for a practised one. Quick matches keep the difficulty chosen in the settings.
#include "game/match/CoreGame.h"

namespace game::career {

/// Levels 1 to 3 play Easy, 4 to 7 Medium, 8 to 10 Hard (see docs/play-quality.md for the figures
/// they were chosen by).
CoreGame::LevelOfDifficulty DifficultyOfLevel(int level);
/// The career level being played: the one chosen in the list; 0 in a quick match or training.
int LevelPlayed();

}  // namespace game::career
