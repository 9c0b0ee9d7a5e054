/*
 * Turns a career level into a difficulty and reads the chosen level; 0 means no career level and
 * must be tested before asking for a difficulty.
 */
#include "game/match/CareerLevels.h"

#include "game/shared/PlayerChoice.h"

namespace game::career {

CoreGame::LevelOfDifficulty DifficultyOfLevel(int level) {
  if (level <= 3) return CoreGame::LevelOfDifficulty::EASY;
  if (level <= 7) return CoreGame::LevelOfDifficulty::MEDIUM;
  return CoreGame::LevelOfDifficulty::HARD;
}

int LevelPlayed() {
  if (PlayerChoice::is_Training_Mode || PlayerChoice::IsQuickMatch()) return 0;
  return PlayerChoice::Selected_Level_No;
}

}  // namespace game::career
