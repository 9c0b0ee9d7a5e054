#pragma once
// The player's progress: the unlocked counts of the career and the training lists, and what a won
// level or exercise earns. A win is saved whole at the moment it is won, so whatever the player
// presses next (or if the game is stopped), nothing of it is lost or paid twice.
#include <vector>

namespace game::progress {

/// Set by every unlock step to the count before it plus one; above 10 after a win at the last
/// career level, which shows the trophy. Lives for the run, not stored.
inline int trophyLevel = 0;

/// Whether a win at the career level played (0: a quick match) raises the career count and pays
/// the level's reward: only at the highest level unlocked, so an easy level cannot be farmed.
bool WinAdvances(int levelPlayed, int careerCount);
/// The stored count of the career or training list (1 when absent).
int Count(bool training);
/// One unlock step: the trophy counter becomes the count plus one and the stored count rises by
/// one, held at the list's last level; reaching the last exercise finishes training.
void UnlockStep(bool training);

/// What a won career level earned: the coins paid and the balance after them.
struct CareerWin {
  int levelWon = 0;  ///< the career count the win was paid at
  int coins = 0;
  int total = 0;
};
/// Saves a career win in one transaction: the win bonus and, when the level played is the highest
/// unlocked, the reward of the current career count (from rewards, indexed by count; a count it does
/// not cover pays none and is logged) and the unlock. A replayed level or a quick match (level 0)
/// pays the bonus alone, so that an easy level cannot be farmed.
CareerWin SaveCareerWin(int bonus, const std::vector<int>& rewards, int levelPlayed);

/// Saves a training win in one transaction: one unlock step, and training finished when the last
/// exercise is the one won. Returns the training count after it.
int SaveTrainingWin(int exercise);

}  // namespace game::progress
