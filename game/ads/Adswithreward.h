#pragma once
// The reward panel with a double button: enabling it pays its reward and asks for an
// interstitial (as it comes into view); the double button, through a rewarded advert, pays the
// reward once more.
#include "engine/core/Component.h"
#include "game/ads/Interstitial.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class Adswithreward : public Interstitial, public engine::LiveInstance<Adswithreward> {
 public:
  static constexpr int kReward = 500;

  int Reward = 0;
  engine::Text* rewardText = nullptr;
  engine::Button* dbl_btn = nullptr;

  Adswithreward();
  void OnEnable() override;
  void OnDisable() override;
  /// Pays the reward again, shows the doubled figure and switches the double button off.
  void DoubleReward();
};

}  // namespace game
