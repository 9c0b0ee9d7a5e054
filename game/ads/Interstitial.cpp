#include "game/ads/Interstitial.h"

#include "game/ads/AdsManager.h"

namespace game {

void Interstitial::OnEnable() {
  if (AdsManager::Instance) AdsManager::Instance->ShowInterstialAds();
}

}  // namespace game
