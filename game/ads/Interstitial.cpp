/*
 * Enabling arms a single request; updates retry it until the object is in view, and the flag is
 * then cleared so later frames ask for nothing.
 */
#include "game/ads/Interstitial.h"

#include "game/ads/AdsManager.h"
#include "game/shared/UiKit.h"

namespace game {

void Interstitial::OnEnable() {
  waiting_ = true;
  AskOnceInView();
}

void Interstitial::Update() { AskOnceInView(); }

void Interstitial::AskOnceInView() {
  if (!waiting_ || !uikit::InView(gameObject())) return;
  waiting_ = false;
  if (AdsManager::Instance) AdsManager::Instance->ShowInterstialAds();
}

}  // namespace game
