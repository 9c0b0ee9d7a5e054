/*
 * Connects one ad network to the game, with this component as the listener for loads and shows.
 * Awake settles the placement names and registers the operations, then Start initializes the
 * network and loads the rewarded video. Show callbacks keep the ad manager's interstitial flag up
 * to date, and a completed rewarded video leads to the reward manager and then to the next load.
 */
#include "game/ads/OrlimScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ads/AdsIDS.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RewardManager.h"
#include "game/services/events_manager.h"

namespace game {
namespace {

namespace zorva = platform::zorva;
zorva::Network& Secondary() { return zorva::Network::Get(); }

}  // namespace

void OrlimScript::Awake() {
  gameObject().SetDontDestroyOnLoad();
  Secondary().Load(VIDEO_PLACEMENT, this);
  // Taken before the asset's names are copied in, so it keeps the name the component was set up
  // with (by default Rewarded_Android). Start loads this name and OnShowComplete compares against
  // it; moving the line below the copy would change which placement pays.
  _adUnitId = REWARDED_VIDEO_PLACEMENT;
  // The live settings are preferred to loading them; with neither, the fields keep the values they
  // already have.
  const std::shared_ptr<AdsIDS> ids = AdsIDS::instance ? AdsIDS::instance : AdsIDS::Load();
  if (ids) {
    GAME_ID = ids->ZorvaAdsID;
    VIDEO_PLACEMENT = ids->InterstialPlaceMentID;
    REWARDED_VIDEO_PLACEMENT = ids->RewardedPlacementId;
    BANNER_PLACEMENT = ids->placementIdBanner;
  }
  const std::pair<const char*, void (OrlimScript::*)()> operations[] = {
      {"ShowIntertitialZorva", &OrlimScript::ShowIntertitialZorva},
      {"ShowRewardedAd", &OrlimScript::ShowRewardedAd},
      {"ShowZorvaRewardedVideo", &OrlimScript::ShowZorvaRewardedVideo},
      {"LoadRewardedAd", &OrlimScript::LoadRewardedAd},
      {"LoadNonRewardedAd", &OrlimScript::LoadNonRewardedAd},
      {"ToggleBanner", &OrlimScript::ToggleBanner},
  };
  // Copies the member pointer into the lambda, because the table is gone once Awake returns and a
  // reference into it would dangle.
  for (const auto& [name, operation] : operations) DefineOperation(name, [this, operation = operation] { (this->*operation)(); });
}

void OrlimScript::Start() {
  // Relies on Awake having filled GAME_ID and _adUnitId.
  Secondary().Initialize(GAME_ID, testMode, this);
  Secondary().Load(_adUnitId, this);
  MakeLive(this);
}

void OrlimScript::ShowIntertitialZorva() {
  Secondary().Show(VIDEO_PLACEMENT, this);
  // OnShowComplete reloads only the rewarded placement, so the next interstitial is asked for
  // here.
  Secondary().Load(VIDEO_PLACEMENT, this);
}

void OrlimScript::ShowRewardedAd() { Secondary().Show(REWARDED_VIDEO_PLACEMENT, this); }
void OrlimScript::ShowZorvaRewardedVideo() { Secondary().Show(REWARDED_VIDEO_PLACEMENT, nullptr); }
void OrlimScript::LoadRewardedAd() { Secondary().Load(REWARDED_VIDEO_PLACEMENT, this); }
void OrlimScript::LoadNonRewardedAd() { Secondary().Load(VIDEO_PLACEMENT, this); }

void OrlimScript::ToggleBanner() {
  // The old value picks the call: going from false to true shows the banner, from true to false
  // hides it. The flag records what was asked for, whatever the network then does.
  const bool wasShown = showBanner;
  showBanner = !showBanner;
  if (wasShown) {
    Secondary().HideBanner();
  } else {
    Secondary().ShowBanner(BANNER_PLACEMENT);
  }
}

// The manager tells the screens whether an interstitial is up, whichever network shows it.
void OrlimScript::InterstitialOnScreen(const std::string& placementId, bool onScreen) const {
  // Other placements leave the flag alone. Start sets it, while both failure and completion clear
  // it, so a show that breaks off does not leave the screens believing an advert is up.
  if (placementId == VIDEO_PLACEMENT && AdsManager::Instance) AdsManager::Instance->interstitialOnScreen = onScreen;
}

void OrlimScript::OnGameIDFieldChanged(const std::string& text) { GAME_ID = text; }

void OrlimScript::DebugLog(const std::string& message) {
  // A listener must not add to or remove from OnDebugLog while it is being called, since this
  // walks the vector itself.
  for (const auto& listener : OnDebugLog) listener(message);
  engine::Log::Info("zorva placements: ", message);
}

void OrlimScript::OnInitializationComplete() { DebugLog("initialization complete"); }

void OrlimScript::OnInitializationFailed(zorva::InitializationError, const std::string& message) {
  DebugLog("initialization failed: " + message);
}

void OrlimScript::OnAdsAdLoaded(const std::string& placementId) { DebugLog("loaded " + placementId); }

void OrlimScript::OnAdsFailedToLoad(const std::string& placementId, zorva::LoadError, const std::string& message) {
  DebugLog("failed to load " + placementId + ": " + message);
}

void OrlimScript::OnShowFailure(const std::string& placementId, zorva::ShowError, const std::string& message) {
  DebugLog("failed to show " + placementId + ": " + message);
  InterstitialOnScreen(placementId, false);
}

void OrlimScript::OnShowStart(const std::string& placementId) {
  DebugLog("showing " + placementId);
  InterstitialOnScreen(placementId, true);
  if (placementId == VIDEO_PLACEMENT && events_manager::Instance) events_manager::Instance->zorva_int_event();
}

void OrlimScript::OnShowClick(const std::string& placementId) { DebugLog("clicked " + placementId); }

void OrlimScript::OnShowComplete(const std::string& placementId, zorva::ShowCompletionState state) {
  InterstitialOnScreen(placementId, false);
  // The interstitial flag is cleared above this return, so it drops however the show ended. Past
  // here only a fully watched _adUnitId counts; a video that ended early pays nothing and loads
  // nothing.
  if (placementId != _adUnitId || state != zorva::ShowCompletionState::COMPLETED) return;
  if (RewardManager::Instance) RewardManager::Instance->OnEndRewardedAds();
  Secondary().Load(_adUnitId, this);
}

}  // namespace game
