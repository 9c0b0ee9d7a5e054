/*
 * Pays the panel's coins when it is enabled and the same sum again on DoubleReward, keeping the
 * figure and the button in step.
 */
#include "game/ads/Adswithreward.h"

#include <string>

#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shared/Counts.h"
#include "game/shared/StoreKeys.h"

namespace game {

Adswithreward::Adswithreward() {
  DefineOperation("DoubleReward", [this] { DoubleReward(); });
}

void Adswithreward::OnEnable() {
  MakeLive(this);
  Reward = kReward;
  AddToCount(keys::Total_Coins, Reward);
  if (rewardText) rewardText->text = std::to_string(Reward);
  if (dbl_btn) dbl_btn->interactable = true;
  Interstitial::OnEnable();
}

// Nothing is left to double once the panel has gone.
void Adswithreward::OnDisable() {
  if (Instance == this) Instance = nullptr;
}

void Adswithreward::DoubleReward() {
  AddToCount(keys::Total_Coins, kReward);
  // Shows the total of both payments, 2 * 500 = 1000, though only the second 500 is added here.
  if (rewardText) rewardText->text = std::to_string(2 * kReward);
  if (dbl_btn) dbl_btn->interactable = false;
}

}  // namespace game
