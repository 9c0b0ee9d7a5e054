/*
 * Passes the ad manager's earned-reward event on to this object's own listeners. Enabling
 * subscribes after a delay, and disabling or destroying undoes that whether it is still pending or
 * already made.
 */
#include "game/ads/RewaredAdsEvents.h"

#include "game/ads/AdsManager.h"

namespace game {

RewaredAdsEvents::RewaredAdsEvents() {
  DefineOperation("ShowRewaredAd", [this] { ShowRewaredAd(); });
  // Invoke and CancelInvoke find the operation by this name, so the strings must match.
  DefineOperation("UserEnared", [this] { UserEnared(); });
}

void RewaredAdsEvents::OnEnable() { Invoke("UserEnared", kListenDelay); }

void RewaredAdsEvents::OnDisable() { StopListening(); }

void RewaredAdsEvents::OnDestroy() { StopListening(); }

void RewaredAdsEvents::StopListening() {
  // Without the cancel, an object disabled within the delay would still subscribe afterwards.
  CancelInvoke("UserEnared");
  if (AdsManager::Instance) AdsManager::Instance->OnUserEarnedReward.Remove(this);
}

void RewaredAdsEvents::ShowRewaredAd() {
  if (AdsManager::Instance) AdsManager::Instance->ShowRewardedAds();
}

void RewaredAdsEvents::UserEnared() {
  if (!AdsManager::Instance) return;
  // Enabled twice without a disable in between, it still hears each reward once.
  AdsManager::Instance->OnUserEarnedReward.Remove(this);
  // Added under this, the key that Remove uses; the lambda must be gone before the component is.
  AdsManager::Instance->OnUserEarnedReward.Add(this, [this] { OnRewardedAdsDisplayed(); });
}

void RewaredAdsEvents::OnRewardedAdsDisplayed() {
  for (const auto& listener : onRewardedAdsDisplayed) listener();
}

}  // namespace game
