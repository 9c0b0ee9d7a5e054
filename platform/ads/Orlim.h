#pragma once
// The primary ad network, "Orlim": banners, interstitials, a rewarded video and the app-open
// advert, plus its app-state notifier. The game holds each advert as a shared object, attaches
// the handlers it wants (plain callbacks, any left empty is skipped) and calls load and show;
// every handler runs on the main thread, and none runs for an advert that was destroyed or let go.
//
// LocalOrlim serves the made-up promotions on the AdScreen; RecordingOrlim keeps every advert it
// made for a test to step through load, show and close.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdTypes.h"

namespace platform::orlim {

struct AdError {
  int code = 0;
  std::string message;
};
struct Reward {
  std::string type;
  double amount = 0;
};
/// What an impression paid: a currency code and a value in millionths of its unit.
struct AdValue {
  std::string currencyCode;
  long long valueMicros = 0;
};
enum class AppState { Foreground, Background };
enum class Orientation { Portrait, LandscapeLeft, LandscapeRight };

/// The network's own test units: they always serve the network's test promotions.
inline constexpr const char* kTestAppId = "orlim-app-test-0001";
inline constexpr const char* kTestBannerUnit = "orlim-test/banner-0101";
inline constexpr const char* kTestInterstitialUnit = "orlim-test/interstitial-0102";
inline constexpr const char* kTestRewardedUnit = "orlim-test/rewarded-0103";
inline constexpr const char* kTestAppOpenUnit = "orlim-test/app-open-0104";

class BannerView {
 public:
  virtual ~BannerView() = default;
  /// Asks for an advert; the banner shows once one loads.
  virtual void LoadAd() = 0;
  /// Takes the banner off the screen for good; a second call does nothing.
  virtual void Destroy() = 0;
  /// The banner's size on screen in pixels (0 before it has loaded).
  virtual float GetWidthInPixels() const = 0;
  virtual float GetHeightInPixels() const = 0;

  std::function<void()> OnBannerAdLoaded;
  std::function<void(const AdError&)> OnBannerAdLoadFailed;
  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void LoadAd() = 0;
  virtual bool IsLoaded() const = 0;
  /// Shows a loaded advert; does nothing otherwise. An advert shows once.
  virtual void Show() = 0;
  virtual void Destroy() = 0;

  std::function<void()> OnAdLoaded;
  std::function<void(const AdError&)> OnAdFailedToLoad;
  std::function<void()> OnAdOpening;
  std::function<void()> OnAdClosed;
};

class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  virtual void LoadAd() = 0;
  virtual bool IsLoaded() const = 0;
  /// Shows the advert; one not loaded (or already shown) fails to show.
  virtual void Show() = 0;

  std::function<void()> OnAdLoaded;
  std::function<void(const AdError&)> OnAdFailedToLoad;
  std::function<void(const AdError&)> OnAdFailedToShow;
  std::function<void()> OnAdOpening;
  std::function<void()> OnAdClosed;
  std::function<void(const Reward&)> OnUserEarnedReward;
};

class AppOpenAd {
 public:
  virtual ~AppOpenAd() = default;
  virtual void Show() = 0;

  std::function<void()> OnAdDidDismissFullScreenContent;
  std::function<void(const AdError&)> OnAdFailedToPresentFullScreenContent;
  std::function<void()> OnAdDidPresentFullScreenContent;
  std::function<void()> OnAdDidRecordImpression;
  std::function<void(const AdValue&)> OnAdPaid;
};

/// The answer to an app-open load: an advert, or none and the error.
using AppOpenLoaded = std::function<void(std::shared_ptr<AppOpenAd> ad, const AdError* error)>;

class Network {
 public:
  virtual ~Network() = default;
  /// Starts the network; onComplete runs once it is ready.
  virtual void Initialize(std::function<void()> onComplete) = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
  virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
  virtual std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unitId) = 0;
  /// Loads an app-open advert; loaded runs once with the advert or the error.
  virtual void LoadAppOpen(const std::string& unitId, Orientation orientation, AppOpenLoaded loaded) = 0;
  /// The app-state notifier: listener hears every move to and from the background.
  virtual void SubscribeAppState(std::function<void(AppState)> listener) = 0;

  /// The network in use (a RecordingNetwork until the app sets another).
  static Network& Get();
  /// Replaces the network in use (null restores a fresh recording one).
  static void Set(std::shared_ptr<Network> network);
};

/// Serves the made-up promotions on the live AdScreen, its fill, latency and failures from the
/// screen's settings and generator.
class LocalNetwork : public Network {
 public:
  void Initialize(std::function<void()> onComplete) override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) override;
  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
  std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unitId) override;
  void LoadAppOpen(const std::string& unitId, Orientation orientation, AppOpenLoaded loaded) override;
  void SubscribeAppState(std::function<void(AppState)> listener) override;
};

/// Keeps every advert it makes; a test steps each one (Load, Fail, Close, Earn) by hand.
class RecordingNetwork : public Network {
 public:
  struct Banner;
  struct Interstitial;
  struct Rewarded;
  struct AppOpen;
  struct AppOpenRequest {
    std::string unitId;
    Orientation orientation;
    AppOpenLoaded loaded;
  };

  void Initialize(std::function<void()> onComplete) override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) override;
  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
  std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unitId) override;
  void LoadAppOpen(const std::string& unitId, Orientation orientation, AppOpenLoaded loaded) override;
  void SubscribeAppState(std::function<void(AppState)> listener) override { appStateListeners.push_back(std::move(listener)); }

  /// Tells every app-state listener.
  void SendAppState(AppState state);

  int initializations = 0;
  std::vector<std::function<void()>> initializeCompletions;
  std::vector<std::shared_ptr<Banner>> banners;
  std::vector<std::shared_ptr<Interstitial>> interstitials;
  std::vector<std::shared_ptr<Rewarded>> rewardeds;
  std::vector<AppOpenRequest> appOpenRequests;
  std::vector<std::shared_ptr<AppOpen>> appOpens;
  std::vector<std::function<void(AppState)>> appStateListeners;
};

struct RecordingNetwork::Banner : BannerView {
  void LoadAd() override { ++loads; }
  void Destroy() override { ++destroys; }
  float GetWidthInPixels() const override { return loadedWidth; }
  float GetHeightInPixels() const override { return loadedHeight; }
  /// The network answers the load.
  void Load(float width, float height);

  std::string unitId;
  AdSize size;
  AdPosition position = AdPosition::Top;
  int loads = 0;
  int destroys = 0;
  float loadedWidth = 0, loadedHeight = 0;
};

struct RecordingNetwork::Interstitial : InterstitialAd {
  void LoadAd() override { ++loads; }
  bool IsLoaded() const override { return loaded && !shown; }
  void Show() override;
  void Destroy() override { ++destroys; }
  /// The network answers the load.
  void Load();
  void Fail();
  /// The person closes the advert on screen.
  void Close();

  std::string unitId;
  int loads = 0;
  int destroys = 0;
  int shows = 0;
  bool loaded = false;
  bool shown = false;
};

struct RecordingNetwork::Rewarded : RewardedAd {
  void LoadAd() override { ++loads; }
  bool IsLoaded() const override { return loaded && !shown; }
  void Show() override;
  void Load();
  /// The video plays to its end: the reward, then the close.
  void Earn();
  void Close();

  std::string unitId;
  int loads = 0;
  int shows = 0;
  bool loaded = false;
  bool shown = false;
};

struct RecordingNetwork::AppOpen : AppOpenAd {
  void Show() override;
  void Dismiss();

  int shows = 0;
};

}  // namespace platform::orlim
