/*
 * Runs the adverts of two networks, turning calls from the game into loads, timed overlays and
 * shows. Awake publishes the operations by name and installs the menu's hooks, OnEnable reads the
 * unit identifiers and sets adsEnabled, and Start relies on that flag when it requests the first
 * adverts. Interstitial, rewarded and app-open sequences are coroutines that raise an overlay,
 * wait, try to show an advert and lower the overlay again. Handlers given to the primary network
 * reach the component through Instance and test it first, while the secondary network reports to
 * the component itself as a listener.
 */
#include "game/ads/AdsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "game/ads/AdsIDS.h"
#include "game/ads/BannerBgManager.h"
#include "game/ads/OrlimScript.h"
#include "game/ads/RewardManager.h"
#include "game/services/events_manager.h"
#include "game/shared/MenuInterstitial.h"
#include "game/shared/SceneObjects.h"
#include "platform/clock/WallClock.h"
#include "platform/reachability/Reachability.h"

namespace game {
namespace {

// Now on the wall clock (--clock sets it), in UTC seconds: the app-open advert's age counts by it.
double UtcSeconds() { return static_cast<double>(platform::WallClock::Get().Now().time_since_epoch().count()); }

using platform::AdPosition;
using platform::AdSize;
namespace orlim = platform::orlim;
namespace zorva = platform::zorva;

constexpr double kSecondsPerHour = 3600;

orlim::Network& Primary() { return orlim::Network::Get(); }
zorva::Network& Secondary() { return zorva::Network::Get(); }
bool Online() { return platform::Reachability::Online(); }

void LogError(const char* what, const orlim::AdError& error) {
  engine::Log::Warning("ads: ", what, " (", error.code, ": ", error.message, ")");
}

// With no events manager alive the event is simply dropped, so the advert handlers need no test of
// their own.
template <class Fn>
void IfEvents(Fn fn) {
  if (events_manager::Instance) fn(*events_manager::Instance);
}

}  // namespace

void RewardListeners::Run() const {
  // A callback may add or remove listeners; run the ones present now.
  const auto callbacks = callbacks_;
  // The snapshot holds copies, so a listener removed during this run is still called if its turn
  // had not come, and one added during it first runs next time.
  for (const auto& [key, callback] : callbacks) callback();
}

void AdsManager::Awake() {
  MakeLive(this);
  adsIds = AdsIDS::Load();
  gameObject().SetDontDestroyOnLoad();
  // The hooks capture nothing and look up Instance on each call, so the menu holds no pointer to
  // this component.
  MenuInterstitial::show = [] {
    if (Instance) Instance->ShowInterstialAds();
  };
  MenuInterstitial::showing = [] { return Instance && Instance->interstitialOnScreen; };
  const std::pair<const char*, void (AdsManager::*)()> operations[] = {
      {"ShowInterstialAds", &AdsManager::ShowInterstialAds},
      {"ShowInterstialStaticAds", &AdsManager::ShowInterstialStaticAds},
      {"ShowIntertitialZorva", &AdsManager::ShowIntertitialZorva},
      {"MainOrlim", &AdsManager::MainOrlim},
      {"StaticMainOrlim", &AdsManager::StaticMainOrlim},
      {"RequestInterstitial", &AdsManager::RequestInterstitial},
      {"RequestStaticInterstitial", &AdsManager::RequestStaticInterstitial},
      {"ShowRewardedAds", &AdsManager::ShowRewardedAds},
      {"RequestRewardedVideo", &AdsManager::RequestRewardedVideo},
      {"ShowZorvaRewardedVideo", &AdsManager::ShowZorvaRewardedVideo},
      {"ShowOrlimRewardAds", &AdsManager::ShowOrlimRewardAds},
      {"ShowAppOpen", &AdsManager::ShowAppOpen},
      {"LoadAd", &AdsManager::LoadAd},
      {"ShowAdIfAvailable", &AdsManager::ShowAdIfAvailable},
      {"TopBannerOrlim", &AdsManager::TopBannerOrlim},
      {"TopAdeptiveBanner", &AdsManager::TopAdeptiveBanner},
      {"RequestAdeptiveBanner", &AdsManager::RequestAdeptiveBanner},
      {"Show_Big_Banner", &AdsManager::Show_Big_Banner},
      {"DestorySmallBanner", &AdsManager::DestorySmallBanner},
      {"DestoryBanner", &AdsManager::DestoryBanner},
      {"DestorybIGBanner", &AdsManager::DestorybIGBanner},
      {"TopBannerZorva", &AdsManager::TopBannerZorva},
      {"DestroyBannerZorva", &AdsManager::DestroyBannerZorva},
  };
  // The table is local to Awake, so each callback takes its own copy of the member pointer instead
  // of referring back to the table.
  for (const auto& [name, operation] : operations) DefineOperation(name, [this, operation = operation] { (this->*operation)(); });
}

// The hooks are emptied first, so the menu no longer reaches the manager while its views are being
// destroyed.
void AdsManager::OnDestroy() {
  MenuInterstitial::show = nullptr;
  MenuInterstitial::showing = nullptr;
  // The views go with the manager: nothing stays on screen or calls back into it.
  for (auto* banner : {&bannerView, &bigbannerview}) {
    // Either view may be null, since a banner is created only when one is asked for.
    if (*banner) (*banner)->Destroy();
  }
}

// Needs a non-null adsIds. In test mode the primary network's identifiers are replaced by its test
// units, with the three banner kinds sharing one. The secondary placements come from the asset in
// both modes, and ZorvaTestAds carries the mode to that network's initialization instead.
void AdsManager::TakeIdentifiers() {
  const AdsIDS& ids = *adsIds;
  if (ids.TestAds) {
    orlimBannerID = orlimBigBannerID = orlimAdeptiveBannerID = orlim::kTestBannerUnit;
    orlimIntertestialID = orlimStaticIntertestialID = orlim::kTestInterstitialUnit;
    orlimRewadedAdId = orlim::kTestRewardedUnit;
    appOpenId = orlim::kTestAppOpenUnit;
    orlimAapID = orlim::kTestAppId;
  } else {
    orlimAapID = ids.orlimAapID;
    orlimBannerID = ids.orlimBannerID;
    orlimBigBannerID = ids.orlimBigBannerID;
    orlimAdeptiveBannerID = ids.orlimAdeptiveBannerID;
    orlimIntertestialID = ids.orlimIntertestialID;
    orlimStaticIntertestialID = ids.orlimStaticIntertestialID;
    orlimRewadedAdId = ids.orlimRewadedAdId;
    appOpenId = ids.appOpenID;
  }
  ZorvaAdsID = ids.ZorvaAdsID;
  InterstialsAdsPlaceMentID = ids.InterstialPlaceMentID;
  RewardedPlacementId = ids.RewardedPlacementId;
  // The show listeners compare placements with this copy, so only the rewarded placement raises
  // reward events or pays.
  _adUnitId = RewardedPlacementId;
  ZorvaTestAds = ids.TestAds;
  // Reached only when the asset is present; without it the flag keeps its initial false and the
  // methods that test it return early.
  adsEnabled = true;
  showAppOpen = ids.OpenApp;
}

void AdsManager::OnEnable() {
  if (adsIds) TakeIdentifiers();
  if (!adsEnabled) return;
  Primary().Initialize([] {});
  // Must follow TakeIdentifiers, which fills both values passed here. Passing this makes the
  // component the listener, so the outcome arrives in OnInitializationComplete or
  // OnInitializationFailed.
  Secondary().Initialize(ZorvaAdsID, ZorvaTestAds, this);
}

void AdsManager::Start() {
  if (!adsEnabled) return;
  // Both interstitial slots and both secondary placements are loaded ahead, so a later show can
  // find one ready. The primary rewarded advert is left out because ShowRewardedAds requests its
  // own.
  RequestInterstitial();
  RequestStaticInterstitial();
  Secondary().Load(InterstialsAdsPlaceMentID, this);
  Secondary().Load(RewardedPlacementId, this);
  if (!showAppOpen) return;
  // Subscribing from the completion callback keeps the subscription behind initialization. State
  // changes then go to OnAppStateChanged, which acts on a return to the foreground.
  Primary().Initialize([] {
    Primary().SubscribeAppState([](orlim::AppState state) {
      if (Instance) Instance->OnAppStateChanged(state);
    });
  });
}

// ---- Interstitials

std::shared_ptr<orlim::InterstitialAd> AdsManager::MakeInterstitial(const std::string& unit, bool statik) {
  auto made = Primary().CreateInterstitial(unit);
  made->OnAdLoaded = [] { engine::Log::Info("ads: interstitial loaded"); };
  made->OnAdFailedToLoad = [](const orlim::AdError& error) { LogError("interstitial failed to load", error); };
  // interstitialOnScreen is raised here and lowered in OnAdClosed; MenuInterstitial::showing reads
  // it to tell the menu whether an advert covers the screen.
  made->OnAdOpening = [] {
    engine::Log::Info("ads: interstitial opening");
    if (Instance) Instance->interstitialOnScreen = true;
    IfEvents([](events_manager& events) { events.orlim_int_shown(); });
  };
  // The closure keeps statik so that closing an advert refills the slot it came from and leaves
  // the other slot alone.
  made->OnAdClosed = [statik] {
    engine::Log::Info("ads: interstitial closed");
    if (Instance) Instance->interstitialOnScreen = false;
    // With single requests configured, a closed advert is not replaced automatically; the slot
    // then waits for an explicit request.
    const bool single = AdsIDS::instance && AdsIDS::instance->OrlimSingelInterstialRequest;
    if (!Instance || single) return;
    statik ? Instance->RequestStaticInterstitial() : Instance->RequestInterstitial();
  };
  // Loading starts only after the handlers are set, so even a result that arrives at once finds
  // them in place.
  made->LoadAd();
  return made;
}

// Replaces whatever the slot held, loaded or not, so a request made while an advert is ready gives
// that advert up for one still loading.
void AdsManager::RequestInterstitial() {
  if (adsEnabled) interstitial = MakeInterstitial(orlimIntertestialID, false);
}

void AdsManager::RequestStaticInterstitial() {
  if (adsEnabled) staticinterstitial = MakeInterstitial(orlimStaticIntertestialID, true);
}

// Shows at once, with no overlay. WaitForAd calls it after its delay, so readiness is tested again
// here rather than trusted from the moment the sequence began.
void AdsManager::MainOrlim() {
  if (adsEnabled && interstitial && interstitial->IsLoaded()) interstitial->Show();
}

void AdsManager::StaticMainOrlim() {
  if (adsEnabled && staticinterstitial && staticinterstitial->IsLoaded()) staticinterstitial->Show();
}

// Unlike ShowInterstialAds, this raises no overlay and has no second network to fall back on: if
// the static slot is not ready, nothing happens.
void AdsManager::ShowInterstialStaticAds() {
  if (adsEnabled && staticinterstitial && staticinterstitial->IsLoaded()) StaticMainOrlim();
}

// The primary network is preferred and the secondary is tried only when the primary slot is not
// ready. If neither can serve, no sequence starts, so the overlay never flashes up for nothing.
void AdsManager::ShowInterstialAds() {
  if (!adsEnabled) return;
  if (interstitial && interstitial->IsLoaded()) {
    StartRoutine(WaitForAd(0));
  } else if (Secondary().IsInitialized()) {
    StartRoutine(WaitForAd(1));
  }
}

void AdsManager::ShowIntertitialZorva() {
  if (adsEnabled && Secondary().IsInitialized()) StartRoutine(WaitForAd(1));
}

// Takes 1 for the secondary network, reached through OrlimScript, and any other value for the
// primary. The overlay goes up at 0 s, the show is attempted at 1 s and the overlay comes down at
// 1.5 s, whether or not an advert appeared.
engine::Routine AdsManager::WaitForAd(int network) {
  SetActiveIfSet(AdsBreak, true);
  co_await engine::WaitRealtime(kAdBreakSeconds);
  if (network == 1) {
    if (OrlimScript::Instance) OrlimScript::Instance->ShowIntertitialZorva();
  } else {
    MainOrlim();
  }
  co_await engine::WaitRealtime(kAdBreakAfterSeconds);
  SetActiveIfSet(AdsBreak, false);
}

// ---- Rewarded

void AdsManager::ShowRewardedAds() {
  if (!adsEnabled || !Online()) return;
  // Each call requests a new advert, and the sequence started below gives it time to load.
  RequestRewardedVideo();
  // The flag starts true, so the first call runs the sequence before any load has been reported.
  // It does not mean that the new advert is ready; WaitforRewardAds checks that after its wait.
  if (Isloadrewarded) StartRoutine(WaitforRewardAds());
}

void AdsManager::RequestRewardedVideo() {
  if (!adsEnabled) return;
  OrlimRewardVideo = Primary().CreateRewarded(orlimRewadedAdId);
  OrlimRewardVideo->OnAdLoaded = [] {
    if (Instance) Instance->Isloadrewarded = true;
  };
  OrlimRewardVideo->OnAdFailedToShow = [](const orlim::AdError& error) {
    LogError("rewarded advert failed to show", error);
    if (Instance) Instance->Isloadrewarded = false;
  };
  // Rewards of the primary network are paid through the OnUserEarnedReward listeners, whereas the
  // secondary network's go to RewardManager in OnShowComplete.
  OrlimRewardVideo->OnUserEarnedReward = [](const orlim::Reward&) {
    if (Instance) Instance->OnUserEarnedReward.Run();
  };
  OrlimRewardVideo->OnAdOpening = [] {
    engine::Log::Info("ads: rewarded advert opening");
    IfEvents([](events_manager& events) { events.orlim_rew_shown_evnt(); });
  };
  OrlimRewardVideo->OnAdClosed = [] { engine::Log::Info("ads: rewarded advert closed"); };
  OrlimRewardVideo->LoadAd();
}

engine::Routine AdsManager::WaitforRewardAds() {
  SetActiveIfSet(Adsreward, true);
  co_await engine::WaitRealtime(kRewardWaitSeconds);
  // The five seconds are the new advert's chance to load. If it is still not ready, or there is
  // none, the secondary placement is tried in its stead.
  if (OrlimRewardVideo && OrlimRewardVideo->IsLoaded()) {
    OrlimRewardVideo->Show();
  } else {
    ShowZorvaRewardedVideo();
  }
  co_await engine::WaitRealtime(kOverlayAfterSeconds);
  SetActiveIfSet(Adsreward, false);
}

// Only starts the show; what came of it arrives in OnShowStart, OnShowFailure and OnShowComplete.
void AdsManager::ShowZorvaRewardedVideo() {
  if (adsEnabled) Secondary().Show(RewardedPlacementId, this);
}

void AdsManager::ShowOrlimRewardAds() {
  if (OrlimRewardVideo) OrlimRewardVideo->Show();
}

// ---- App-open

void AdsManager::OnAppStateChanged(orlim::AppState state) {
  if (state == orlim::AppState::Foreground && Online()) ShowAppOpen();
}

// The load and the wait start together. An advert that arrives within five seconds is shown by
// this sequence; a later one stays in ad for a following call, as long as it has not expired.
void AdsManager::ShowAppOpen() {
  LoadAd();
  StartRoutine(waitForFeature());
}

void AdsManager::LoadAd() {
  Primary().LoadAppOpen(appOpenId, orlim::Orientation::LandscapeLeft,
                        [](std::shared_ptr<orlim::AppOpenAd> loaded, const orlim::AdError* error) {
                          // Returning before ad and loadTime are touched leaves an earlier advert
                          // usable until it expires.
                          if (error) {
                            LogError("app-open advert failed to load", *error);
                            return;
                          }
                          if (!Instance || !loaded) return;
                          Instance->ad = std::move(loaded);
                          // The age counts from arrival, not from the request, and must be stamped
                          // together with ad because IsAdAvailable reads the two as a pair.
                          Instance->loadTime = UtcSeconds();
                        });
}

engine::Routine AdsManager::waitForFeature() {
  SetActiveIfSet(Adsfeature, true);
  co_await engine::WaitRealtime(kAppOpenWaitSeconds);
  if (IsAdAvailable()) ShowAdIfAvailable();
  co_await engine::WaitRealtime(kOverlayAfterSeconds);
  SetActiveIfSet(Adsfeature, false);
}

// The limit is 4 * 3600 = 14400 seconds and is exclusive: an advert loaded at 1000 can be shown at
// 15399 but no longer at 15400.
bool AdsManager::IsAdAvailable() const {
  return ad && UtcSeconds() - loadTime < kAppOpenLifetimeHours * kSecondsPerHour;
}

void AdsManager::ShowAdIfAvailable() {
  if (!IsAdAvailable() || isShowingAd) return;
  // An advert is used once: dismissal drops it, so the next show needs a new load, and clears the
  // flag that blocks a second show.
  ad->OnAdDidDismissFullScreenContent = [] {
    if (!Instance) return;
    Instance->ad = nullptr;
    Instance->isShowingAd = false;
  };
  // Only the advert has to be dropped here, since isShowingAd is not raised until the content is
  // presented.
  ad->OnAdFailedToPresentFullScreenContent = [](const orlim::AdError& error) {
    LogError("app-open advert failed to present", error);
    if (Instance) Instance->ad = nullptr;
  };
  ad->OnAdDidPresentFullScreenContent = [] {
    if (Instance) Instance->isShowingAd = true;
  };
  ad->OnAdDidRecordImpression = [] { engine::Log::Info("ads: app-open impression recorded"); };
  ad->OnAdPaid = [](const orlim::AdValue& value) {
    engine::Log::Info("ads: app-open advert paid ", value.currencyCode, " ", value.valueMicros);
  };
  // The handlers may let the advert go; keep it alive through the call.
  const std::shared_ptr<orlim::AppOpenAd> showing = ad;
  showing->Show();
}

// ---- Banners

void AdsManager::AttachBannerHandlers(orlim::BannerView& banner) {
  // These handlers only write to the log and capture nothing, so they depend on neither the
  // manager nor the view.
  banner.OnBannerAdLoaded = [] { engine::Log::Info("ads: banner loaded"); };
  banner.OnBannerAdLoadFailed = [](const orlim::AdError& error) { LogError("banner failed to load", error); };
  banner.OnAdFullScreenContentOpened = [] { engine::Log::Info("ads: banner opened"); };
  banner.OnAdFullScreenContentClosed = [] { engine::Log::Info("ads: banner closed"); };
}

void AdsManager::TopBannerOrlim() {
  if (!adsEnabled) return;
  // The small and the adaptive banner share bannerView, so the old view is destroyed before the
  // pointer is overwritten and the last handle to it is lost.
  if (bannerView) bannerView->Destroy();
  bannerView = Primary().CreateBanner(orlimBannerID, AdSize::Banner(), smallBanneradPosition);
  // The background starts from the standard size, as the advert has not been loaded yet.
  if (Online() && bannerBGScript) bannerBGScript->SetDefaultBannerSize();
  AttachBannerHandlers(*bannerView);
  bannerView->LoadAd();
}

void AdsManager::TopAdeptiveBanner() {
  if (!adsEnabled) return;
  if (bannerView) bannerView->Destroy();
  RequestAdeptiveBanner();
}

void AdsManager::RequestAdeptiveBanner() {
  const std::string unit = adsIds && adsIds->TestAds ? orlim::kTestBannerUnit : (adsIds ? adsIds->orlimAdeptiveBannerID : "");
  if (bannerView) bannerView->Destroy();
  bannerView = Primary().CreateBanner(unit, AdeptiveBannerSize(), adeptiveBanneradPosition);
  // The handler is stored inside the banner, so a strong pointer in it would make the banner own
  // itself and never be freed.
  std::weak_ptr<orlim::BannerView> weak = bannerView;
  bannerView->OnBannerAdLoaded = [weak] {
    if (auto banner = weak.lock()) {
      engine::Log::Info("ads: adaptive banner loaded, ", banner->GetHeightInPixels(), " x ", banner->GetWidthInPixels(), " px");
    }
  };
  bannerView->OnAdFullScreenContentOpened = [] { engine::Log::Info("ads: banner opened"); };
  bannerView->OnAdFullScreenContentClosed = [] { engine::Log::Info("ads: banner closed"); };
  bannerView->LoadAd();
  // The view may not know its size this soon after the load starts; SetAdaptivBannerSize then
  // falls back to the default adaptive size.
  if (Online() && bannerBGScript) bannerBGScript->SetAdaptivBannerSize(*bannerView);
}

AdSize AdsManager::AdeptiveBannerSize() {
  // Turns pixels into density-independent units, dropping the fraction: 1000 pixels at density 3
  // become 333.
  const auto dp = [](int pixels) { return static_cast<int>(static_cast<float>(pixels) / engine::Screen::density); };
  return AdSize::AnchoredAdaptive(dp(engine::Screen::width), dp(engine::Screen::height));
}

void AdsManager::RequestBanner(AdSize size, AdPosition position) {
  if (!adsEnabled) return;
  // Every size other than the standard banner uses the big banner's unit.
  const std::string& unit = size == AdSize::Banner() ? orlimBannerID : orlimBigBannerID;
  bannerView = Primary().CreateBanner(unit, size, position);
  AttachBannerHandlers(*bannerView);
  bannerView->LoadAd();
}

void AdsManager::Show_Big_Banner() {
  if (Online() && bannerBGScript) bannerBGScript->SetDefaultNativeSize();
  bigbannerview = Primary().CreateBanner(orlimBigBannerID, AdSize::MediumRectangle(), AdPosition::BottomLeft);
  bigbannerview->LoadAd();
}

// bannerView may hold a standard or an adaptive banner, so the backgrounds of both kinds are
// cleared. DestoryBanner, by contrast, leaves the backgrounds as they are.
void AdsManager::DestorySmallBanner() {
  if (bannerView) bannerView->Destroy();
  if (!bannerBGScript) return;
  bannerBGScript->DestroyBannerBG();
  bannerBGScript->DestroyAdaptiveBannerBG();
}

void AdsManager::DestoryBanner() {
  if (bannerView) bannerView->Destroy();
}

void AdsManager::DestorybIGBanner() {
  if (bigbannerview) bigbannerview->Destroy();
  if (bannerBGScript) bannerBGScript->DestroyNativeG();
}

void AdsManager::TopBannerZorva() {
  // The position is set before the show so that the banner appears in its place.
  Secondary().SetBannerPosition(zorva::BannerPosition::TOP_CENTER);
  if (const auto ids = AdsIDS::Instance()) Secondary().ShowBanner(ids->placementIdBanner);
}

void AdsManager::DestroyBannerZorva() {
  if (Secondary().IsBannerLoaded()) Secondary().HideBanner();
}

// ---- The secondary network's listeners: failures are logged, rewards paid on completion

void AdsManager::OnInitializationComplete() { engine::Log::Info("ads: secondary network initialized"); }

void AdsManager::OnInitializationFailed(zorva::InitializationError, const std::string& message) {
  engine::Log::Warning("ads: secondary network failed to initialize: ", message);
}

void AdsManager::OnAdsAdLoaded(const std::string& placementId) { engine::Log::Info("ads: placement ", placementId, " loaded"); }

void AdsManager::OnAdsFailedToLoad(const std::string& placementId, zorva::LoadError, const std::string& message) {
  engine::Log::Warning("ads: placement ", placementId, " failed to load: ", message);
}

void AdsManager::OnShowFailure(const std::string& placementId, zorva::ShowError, const std::string& message) {
  engine::Log::Warning("ads: placement ", placementId, " failed to show: ", message);
  // Failures of other placements, such as the interstitial, are logged but raise no reward event.
  if (placementId == _adUnitId) IfEvents([](events_manager& events) { events.zorva_reward_fail(); });
}

void AdsManager::OnShowStart(const std::string& placementId) {
  engine::Log::Info("ads: placement ", placementId, " showing");
  if (placementId == _adUnitId) IfEvents([](events_manager& events) { events.zorva_reward_shown(); });
}

void AdsManager::OnShowClick(const std::string& placementId) { engine::Log::Info("ads: placement ", placementId, " clicked"); }

void AdsManager::OnShowComplete(const std::string& placementId, zorva::ShowCompletionState state) {
  // A rewarded advert that ends in any state but COMPLETED pays nothing, and neither does a
  // completed interstitial.
  if (placementId != _adUnitId || state != zorva::ShowCompletionState::COMPLETED) return;
  if (RewardManager::Instance) RewardManager::Instance->OnEndRewardedAds();
  // The placement has been used, so the next advert is loaded now to be ready for a later show.
  Secondary().Load(_adUnitId, this);
}

}  // namespace game
