#include "game/ads/AdBanners.h"

#include "game/ads/AdsManager.h"

namespace game {

void MenuTopBanner::Start() {
  if (AdsManager::Instance) AdsManager::Instance->TopAdeptiveBanner();
}

void MenuTopBanner::OnDestroy() {
  if (AdsManager::Instance) AdsManager::Instance->DestorySmallBanner();
}

void PlayAreaBannerGuard::Start() {
  if (AdsManager::Instance) AdsManager::Instance->DestorySmallBanner();
}

}  // namespace game
