#pragma once
// The secondary network's placements: its interstitial (the ad manager's fallback), its rewarded
// video and its banner. Survives scene loads. It pays only for the rewarded placement it was made
// with, whatever the asset names.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "platform/ads/Zorva.h"

namespace game {

class OrlimScript : public engine::Component,
                    public engine::LiveInstance<OrlimScript>,
                    public platform::zorva::InitializationListener,
                    public platform::zorva::LoadListener,
                    public platform::zorva::ShowListener {
 public:
  std::string GAME_ID;
  std::string BANNER_PLACEMENT = "banner";
  std::string VIDEO_PLACEMENT = "Interstitial_Android";
  std::string REWARDED_VIDEO_PLACEMENT = "Rewarded_Android";
  /// The rewarded placement whose completion pays.
  std::string _adUnitId;
  bool testMode = false;
  bool showBanner = false;
  /// Hear every line this component logs.
  static inline std::vector<std::function<void(const std::string&)>> OnDebugLog;

  void Awake() override;
  void Start() override;

  void ShowIntertitialZorva();
  void ShowRewardedAd();
  void ShowZorvaRewardedVideo();
  void LoadRewardedAd();
  void LoadNonRewardedAd();
  void ToggleBanner();
  void OnGameIDFieldChanged(const std::string& text);

  void OnInitializationComplete() override;
  void OnInitializationFailed(platform::zorva::InitializationError error, const std::string& message) override;
  void OnAdsAdLoaded(const std::string& placementId) override;
  void OnAdsFailedToLoad(const std::string& placementId, platform::zorva::LoadError error,
                         const std::string& message) override;
  void OnShowFailure(const std::string& placementId, platform::zorva::ShowError error, const std::string& message) override;
  void OnShowStart(const std::string& placementId) override;
  void OnShowClick(const std::string& placementId) override;
  void OnShowComplete(const std::string& placementId, platform::zorva::ShowCompletionState state) override;

 private:
  void DebugLog(const std::string& message);
  void InterstitialOnScreen(const std::string& placementId, bool onScreen) const;
};

}  // namespace game
