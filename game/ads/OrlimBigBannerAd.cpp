/*
 * Ties a banner to this object being enabled: enabling hands the position to the ad manager and
 * asks for the big banner, disabling takes down the banner and its background. The BigBanner
 * operation is a second path, which passes its own size and position to the manager's general
 * request.
 */
#include "game/ads/OrlimBigBannerAd.h"

#include "game/ads/AdsManager.h"
#include "game/ads/BannerBgManager.h"

namespace game {

OrlimBigBannerAd::OrlimBigBannerAd() {
  DefineOperation("BigBanner", [this] { BigBanner(); });
}

void OrlimBigBannerAd::Start() { MakeLive(this); }

// Both paths call this first, so bannerstyle decides and a value set directly on size is
// overwritten.
void OrlimBigBannerAd::ApplySizeRule() {
  switch (bannerstyle) {
    case adsize::banner: size = platform::AdSize::Banner(); break;
    case adsize::smartbanner: size = platform::AdSize::SmartBanner(); break;
    case adsize::bigbanner: size = platform::AdSize::MediumRectangle(); break;
  }
}

void OrlimBigBannerAd::OnEnable() {
  ApplySizeRule();
  AdsManager* manager = AdsManager::Instance;
  if (!manager) return;
  // Set before the call below, which takes no position itself.
  manager->bigBanneradPosition = adPosition;
  manager->Show_Big_Banner();
}

void OrlimBigBannerAd::OnDisable() {
  AdsManager* manager = AdsManager::Instance;
  if (!manager) return;
  manager->DestorybIGBanner();
  if (manager->bannerBGScript) manager->bannerBGScript->DestroyNativeG();
}

void OrlimBigBannerAd::BigBanner() {
  ApplySizeRule();
  AdsManager* manager = AdsManager::Instance;
  if (!manager) return;
  manager->bigBanneradPosition = adPosition;
  if (manager->bannerBGScript) manager->bannerBGScript->SetDefaultNativeSize();
  manager->RequestBanner(size, adPosition);
}

}  // namespace game
