#pragma once
// Pays the reward of a rewarded advert: the kind the last offer pressed chose. It lives beside
// the ad manager for the whole run, so a reward that arrives after a scene load still pays.
// Every reward is one store transaction: all of it on disk, or none.
#include "engine/core/Component.h"

namespace game {

class RewardManager : public engine::Component, public engine::LiveInstance<RewardManager> {
 public:
  /// The kinds of reward: coins, the win panel's double, the next level, training completed.
  enum Kind { kCoins = 0, kDoubleWin = 1, kNextLevel = 2, kTrainingCompleted = 3 };
  static constexpr int kRewardCoins = 500;

  /// The kind paid by the next reward; kept until an offer changes it.
  int _ID = kCoins;

  void Awake() override;
  /// Pays the reward of the current kind; a kind whose panel or list is not live pays nothing.
  void OnEndRewardedAds();
  /// Whether a reward of this kind would pay anything now.
  static bool CanPay(int kind);
};

}  // namespace game
