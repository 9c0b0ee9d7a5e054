/*
 * Maps a career level to a difficulty, reads which level is being played, and decides whether a
 * win moves the career on.
 */
#include "game/core/CareerLevels.h"

#include "game/menus/MainMenu.h"
#include "game/menus/StoreKeys.h"

namespace game::career {

CoreGame::LevelOfDifficulty DifficultyOfLevel(int level) {
  if (level <= 3) return CoreGame::LevelOfDifficulty::EASY;
  if (level <= 7) return CoreGame::LevelOfDifficulty::MEDIUM;
  return CoreGame::LevelOfDifficulty::HARD;
}

int LevelPlayed() {
  if (MainMenu::is_Training_Mode || MainMenu::IsQuickMatch()) return 0;
  return MainMenu::Selected_Level_No;
}

// With careerCount 4, winning level 3 again gives false and winning level 4 gives true; level 0, a
// match outside the career, never advances.
bool WinAdvances(int levelPlayed, int careerCount) {
  return levelPlayed >= 1 && levelPlayed <= keys::kCareerLevels && levelPlayed >= careerCount;
}

}  // namespace game::career
