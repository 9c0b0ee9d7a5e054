/*
 * Saves wins by reading a stored count, working out what is earned and writing it inside a
 * transaction. SaveCareerWin and SaveTrainingWin both raise the count through UnlockStep, which
 * also sets trophyLevel; a career win gets there only if WinAdvances agrees.
 */
#include "game/shared/Progress.h"

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/shared/Counts.h"
#include "game/shared/StoreKeys.h"

namespace game::progress {
namespace {

using engine::Store;

const char* CountKey(bool training) {
  return training ? keys::Unlocked_Levels_Of_Training_Mode : keys::Unlocked_Levels_Of_Panel1;
}

int RewardAt(const std::vector<int>& table, int count) {
  if (count >= 0 && count < static_cast<int>(table.size())) return table[static_cast<size_t>(count)];
  engine::Log::Error("Level_Reward_Coins has no entry for career count ", count, " (", keys::Unlocked_Levels_Of_Panel1,
                     "); no level reward paid");
  return 0;
}

}  // namespace

bool WinAdvances(int levelPlayed, int careerCount) {
  // With a count of 5, winning level 2 does not advance; level 5 does.
  return levelPlayed >= 1 && levelPlayed <= keys::kCareerLevels && levelPlayed >= careerCount;
}

int Count(bool training) { return ReadLevelCount(CountKey(training)); }

void UnlockStep(bool training) {
  const int count = Count(training);
  const int last = training ? keys::kTrainingExercises : keys::kCareerLevels;
  // Taken before the cap below: with ten levels, a count of 10 gives 11 here while the stored
  // count stays 10.
  trophyLevel = count + 1;
  const int raised = count >= last ? count : count + 1;
  // Keeps the count and the completion flag together; in both save functions it opens inside their
  // own transaction.
  Store::Transaction unlock;
  Store::SetInt(CountKey(training), raised);
  if (training && raised >= last) Store::SetInt(keys::IsTrainingModeCompleted, 1);
}

CareerWin SaveCareerWin(int bonus, const std::vector<int>& rewards, int levelPlayed) {
  CareerWin win;
  win.levelWon = Count(false);
  const bool advances = WinAdvances(levelPlayed, win.levelWon);
  // Paid and unlocked together: a level left paid but locked would pay again when replayed.
  Store::Transaction whole;
  // Uses the count from before the unlock: winning level 3 at count 3 pays rewards[3] and then
  // stores 4.
  win.coins = bonus + (advances ? RewardAt(rewards, win.levelWon) : 0);
  win.total = AddToCount(keys::Total_Coins, win.coins);
  if (advances) UnlockStep(false);
  return win;
}

int SaveTrainingWin(int exercise) {
  Store::Transaction whole;
  UnlockStep(true);
  // The last exercise's panel says training is complete, whatever count it was played at.
  if (exercise >= keys::kTrainingExercises) Store::SetInt(keys::IsTrainingModeCompleted, 1);
  return Count(true);
}

}  // namespace game::progress
