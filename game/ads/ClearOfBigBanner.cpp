/*
 * Works out the panel's x afresh in each late update from the x it had at Start, so shifts never
 * pile up and a vanished banner brings it back to its built place. Overlap and room are measured
 * in screen pixels, then divided by the scale to give anchored units.
 */
#include "game/ads/ClearOfBigBanner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsManager.h"
#include "game/ads/BannerBgManager.h"

namespace game {

void ClearOfBigBanner::Start() {
  if (const auto* panel = gameObject().GetComponent<engine::RectTransform>()) builtX_ = panel->anchoredPosition.x;
}

void ClearOfBigBanner::LateUpdate() {
  auto* panel = gameObject().GetComponent<engine::RectTransform>();
  // A zero width on either side would make the scale zero or its division meaningless.
  if (!panel || panel->sizeDelta.x <= 0 || panel->screenRect().width <= 0) return;
  const float scale = panel->screenRect().width / panel->sizeDelta.x;
  panel->anchoredPosition.x = builtX_ + PixelsToMove(*panel, scale) / scale;
}

float ClearOfBigBanner::PixelsToMove(const engine::RectTransform& panel, float scale) const {
  const AdsManager* manager = AdsManager::Instance;
  if (!manager || !manager->bannerBGScript) return 0;
  const std::optional<engine::Rect> banner = manager->bannerBGScript->NativeBackgroundRect();
  if (!banner) return 0;
  engine::Rect built = panel.screenRect();
  // Takes off the shift already applied; measured from its moved place the panel would look clear,
  // go back, and swing to and fro.
  built.x -= (panel.anchoredPosition.x - builtX_) * scale;
  if (built.y >= banner->yMax() || built.yMax() <= banner->y) return 0;  // above or below it
  const float gap = kGap * scale;
  const engine::Rect safe = manager->bannerBGScript->GetSafeArea();
  const bool bannerOnLeft = banner->x + banner->width / 2 < built.x + built.width / 2;
  if (bannerOnLeft) {
    // At scale 2 the gap is 32 pixels: a banner ending at 600 and a panel built at 580 give clear
    // = 600 + 32 - 580 = 52. With only 40 of room the panel moves 40 pixels, which is 20 units.
    const float clear = banner->xMax() + gap - built.x;
    const float room = safe.xMax() - gap - built.xMax();
    return std::clamp(clear, 0.0f, std::max(room, 0.0f));
  }
  const float clear = built.xMax() - (banner->x - gap);
  const float room = built.x - (safe.x + gap);
  return -std::clamp(clear, 0.0f, std::max(room, 0.0f));
}

}  // namespace game
