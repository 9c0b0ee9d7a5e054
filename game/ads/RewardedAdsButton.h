#pragma once
// A stand-alone button of the secondary network's rewarded placement: it lights once the
// placement has loaded and shows it when pressed. It pays no reward (its caption says so).
#include <string>

#include "engine/core/Component.h"
#include "platform/ads/Zorva.h"

namespace engine {
class Button;
}

namespace game {

class RewardedAdsButton : public engine::Component,
                          public platform::zorva::LoadListener,
                          public platform::zorva::ShowListener {
 public:
  engine::Button* _showAdButton = nullptr;
  std::string _androidAdUnitId = "Rewarded_Android";
  std::string _iOSAdUnitId = "Rewarded_iOS";
  std::string _adUnitId;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void LoadAd();
  void ShowAd();

  void OnAdsAdLoaded(const std::string& placementId) override;
  void OnAdsFailedToLoad(const std::string& placementId, platform::zorva::LoadError error,
                         const std::string& message) override;
  void OnShowFailure(const std::string& placementId, platform::zorva::ShowError error, const std::string& message) override;
  void OnShowStart(const std::string&) override {}
  void OnShowClick(const std::string&) override {}
  void OnShowComplete(const std::string& placementId, platform::zorva::ShowCompletionState state) override;
};

}  // namespace game
