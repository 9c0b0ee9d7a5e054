/*
 * Sizes adaptive banners, names the formats and keeps one process-wide list of advert events,
 * which grows until ClearRecordedAdEvents empties it.
 */
#include "platform/ads/AdTypes.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace platform {
namespace {

std::vector<AdEvent>& Events() {
  static std::vector<AdEvent> events;
  return events;
}

}  // namespace

AdSize AdSize::AnchoredAdaptive(int widthDp, int heightDp) {
  // The outer max keeps the upper bound at 50 or more, as std::clamp needs low <= high. On 800 ×
  // 360 dp, 15% is 54, so the twelfth, 66, is cut to 54.
  const int tallest = std::max(50, std::min(90, heightDp * 15 / 100));
  return {widthDp, std::clamp(widthDp / 12, 50, tallest), true};
}

const char* FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "banner";
    case AdFormat::BigBanner: return "big_banner";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::AppOpen: return "app_open";
  }
  return "banner";
}

void RecordAdEvent(const std::string& network, AdFormat format, const std::string& event) {
  Events().push_back({network, FormatName(format), event, engine::Time::unscaledTime});
}

const std::vector<AdEvent>& RecordedAdEvents() { return Events(); }

void ClearRecordedAdEvents() { Events().clear(); }

}  // namespace platform
