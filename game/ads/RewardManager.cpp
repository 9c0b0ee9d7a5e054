/*
 * Paying takes two steps: the current kind is checked for something live to pay into, then its
 * payout runs inside a store transaction. The kind is read when the advert ends, not when it was
 * offered.
 */
#include "game/ads/RewardManager.h"

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/ads/Adswithreward.h"
#include "game/menus/Level_Selection.h"
#include "game/menus/MainMenu.h"
#include "game/shared/Counts.h"
#include "game/shared/StoreKeys.h"

namespace game {

void RewardManager::Awake() {
  MakeLive(this);
  DefineOperation("OnEndRewardedAds", [this] { OnEndRewardedAds(); });
}

// Keep this in step with the switch in OnEndRewardedAds, which uses the win panel and level list
// pointers without testing them again. Coins and training write to the store, so they need no live
// panel; an unknown kind such as 7 is refused.
bool RewardManager::CanPay(int kind) {
  switch (kind) {
    case kCoins:
    case kTrainingCompleted: return true;
    case kDoubleWin: return Adswithreward::Instance != nullptr;
    case kNextLevel: return Level_Selection::Instance != nullptr;
    default: return false;
  }
}

void RewardManager::OnEndRewardedAds() {
  if (!CanPay(_ID)) {
    engine::Log::Info("rewards: kind ", _ID, " has nothing to pay into; nothing paid");
    return;
  }
  engine::Log::Info("rewards: paying kind ", _ID);
  // Stays open until the function returns, so store writes made by the calls in the switch fall
  // inside it.
  engine::Store::Transaction reward;
  switch (_ID) {
    case kCoins: AddToCount(keys::Total_Coins, kRewardCoins); break;
    case kDoubleWin: Adswithreward::Instance->DoubleReward(); break;
    case kNextLevel: Level_Selection::Instance->TrainingUnlockLevel(); break;
    case kTrainingCompleted:
      engine::Store::SetInt(keys::IsTrainingModeCompleted, 1);
      // The menu's enable step lights its mode buttons now that training counts as finished.
      if (MainMenu::Instance) MainMenu::Instance->OnEnable();
      break;
    default: break;
  }
}

}  // namespace game
