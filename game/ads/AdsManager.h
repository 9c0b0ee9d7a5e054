#pragma once
// The one component through which the game shows adverts. It drives the primary network (banners,
// two interstitial slots, a rewarded video, the app-open advert) and the secondary one (an
// interstitial and a rewarded placement), which stands in when the primary has nothing ready.
// Created in the splash scene, it survives every scene load. Its waits run in real time, so they
// go on while the game is paused.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/Orlim.h"
#include "platform/ads/Zorva.h"

namespace engine {
class GameObject;
}

namespace game {

class AdsIDS;
class BannerBgManager;

/// Zero-argument callbacks run in the order added; each is removed by the key it was added with.
class RewardListeners {
 public:
  void Add(const void* key, std::function<void()> callback) { callbacks_.emplace_back(key, std::move(callback)); }
  void Remove(const void* key) { std::erase_if(callbacks_, [&](const auto& c) { return c.first == key; }); }
  void Run() const;
  size_t size() const { return callbacks_.size(); }

 private:
  std::vector<std::pair<const void*, std::function<void()>>> callbacks_;
};

class AdsManager : public engine::Component,
                   public engine::LiveInstance<AdsManager>,
                   public platform::zorva::InitializationListener,
                   public platform::zorva::LoadListener,
                   public platform::zorva::ShowListener {
 public:
  /// An app-open advert older than this is not shown.
  static constexpr double kAppOpenLifetimeHours = 4;
  /// Real seconds each sequence waits: the interstitial's overlay before and after the advert,
  /// the rewarded and app-open adverts' overlay before them and after.
  static constexpr double kAdBreakSeconds = 1;
  static constexpr double kAdBreakAfterSeconds = 0.5;
  static constexpr double kRewardWaitSeconds = 5;
  static constexpr double kAppOpenWaitSeconds = 5;
  static constexpr double kOverlayAfterSeconds = 0.05;

  std::shared_ptr<AdsIDS> adsIds;
  std::string orlimAapID, orlimBannerID, orlimBigBannerID, orlimAdeptiveBannerID, orlimIntertestialID,
      orlimStaticIntertestialID, orlimRewadedAdId, appOpenId;
  std::string ZorvaAdsID, InterstialsAdsPlaceMentID, RewardedPlacementId;
  /// The secondary rewarded placement whose completion pays.
  std::string _adUnitId;
  bool ZorvaTestAds = false;
  /// False until the asset has been read.
  bool adsEnabled = false;
  bool showAppOpen = false;

  std::shared_ptr<platform::orlim::BannerView> bannerView;
  std::shared_ptr<platform::orlim::BannerView> bigbannerview;
  std::shared_ptr<platform::orlim::InterstitialAd> interstitial;
  std::shared_ptr<platform::orlim::InterstitialAd> staticinterstitial;
  std::shared_ptr<platform::orlim::RewardedAd> OrlimRewardVideo;
  std::shared_ptr<platform::orlim::AppOpenAd> ad;
  /// When ad finished loading: UTC seconds since 1970.
  double loadTime = 0;
  bool isShowingAd = false;
  /// An interstitial of either network is on screen: from its opening to its close.
  bool interstitialOnScreen = false;
  /// The rewarded sequence runs only while set; a failed show clears it until an advert loads.
  bool Isloadrewarded = true;

  /// Shown while an interstitial, an app-open and a rewarded advert are about to appear.
  engine::GameObject* AdsBreak = nullptr;
  engine::GameObject* Adsfeature = nullptr;
  engine::GameObject* Adsreward = nullptr;
  BannerBgManager* bannerBGScript = nullptr;
  bool showBannerBackground = false;
  bool HasSmartbanner = false;
  platform::AdPosition smallBanneradPosition = platform::AdPosition::Top;
  platform::AdPosition bigBanneradPosition = platform::AdPosition::Top;
  platform::AdPosition adeptiveBanneradPosition = platform::AdPosition::Top;

  /// Run when the primary network reports an earned reward.
  RewardListeners OnUserEarnedReward;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  // ---- Interstitials
  void ShowInterstialAds();
  void ShowInterstialStaticAds();
  void ShowIntertitialZorva();
  void MainOrlim();
  void StaticMainOrlim();
  void RequestInterstitial();
  void RequestStaticInterstitial();

  // ---- Rewarded
  void ShowRewardedAds();
  void RequestRewardedVideo();
  void ShowZorvaRewardedVideo();
  void ShowOrlimRewardAds();

  // ---- App-open
  void OnAppStateChanged(platform::orlim::AppState state);
  void ShowAppOpen();
  void LoadAd();
  void ShowAdIfAvailable();
  /// An app-open advert is loaded and younger than four hours.
  bool IsAdAvailable() const;

  // ---- Banners
  void TopBannerOrlim();
  void TopAdeptiveBanner();
  void RequestAdeptiveBanner();
  /// The size RequestAdeptiveBanner asks for: the anchored adaptive size at this screen's full width.
  static platform::AdSize AdeptiveBannerSize();
  void RequestBanner(platform::AdSize size, platform::AdPosition position);
  void Show_Big_Banner();
  void DestorySmallBanner();
  void DestoryBanner();
  void DestorybIGBanner();
  void TopBannerZorva();
  void DestroyBannerZorva();

  // ---- The secondary network's listeners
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
  void TakeIdentifiers();
  std::shared_ptr<platform::orlim::InterstitialAd> MakeInterstitial(const std::string& unit, bool statik);
  void AttachBannerHandlers(platform::orlim::BannerView& banner);
  engine::Routine WaitForAd(int network);
  engine::Routine WaitforRewardAds();
  engine::Routine waitForFeature();
};

}  // namespace game
