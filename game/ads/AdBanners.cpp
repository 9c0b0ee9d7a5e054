/*
 * Asks AdsManager for the top banner when the menu starts and to remove it when the menu goes or
 * play starts, doing nothing without a manager.
 */
#include "game/ads/AdBanners.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "game/ads/AdsManager.h"
#include "game/ads/BannerBgManager.h"
#include "platform/ads/AdScreen.h"

namespace game {

float MenuTopBanner::CoveredHeight() {
  // The background takes the banner's own height once the banner reports it.
  const float banner = static_cast<float>(AdsManager::AdeptiveBannerSize().height) * engine::Screen::density;
  // The lower edge wins: a height of 50 at density 3 is 150 pixels, so an area starting at 40
  // reaches 190, unless the background ends lower.
  return std::max(platform::BannerArea().y + banner, BannerBgManager::AdaptiveTopBackgroundBottom(banner));
}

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
