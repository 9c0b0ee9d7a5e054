#pragma once
// A scene's rewarded-advert placement: its button asks the ad manager for a rewarded advert, and
// from a second after it is enabled it hears the primary network's rewards and passes each to
// its listeners (the reward payer). The secondary network's rewards reach the payer directly.
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class RewaredAdsEvents : public engine::Component {
 public:
  /// Game seconds after enabling before primary rewards are heard.
  static constexpr float kListenDelay = 1;

  /// Run for every primary reward heard (scene data).
  std::vector<std::function<void()>> onRewardedAdsDisplayed;

  RewaredAdsEvents();
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Button handler: asks the ad manager for a rewarded advert.
  void ShowRewaredAd();
  /// Starts hearing the primary network's rewards.
  void UserEnared();
  void OnRewardedAdsDisplayed();

 private:
  void StopListening();
};

}  // namespace game
