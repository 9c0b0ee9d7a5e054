#pragma once
// What both ad networks share: the screen positions and sizes of banners, the formats, and the
// run's log of every advert event (the report's "ads").
#include <string>
#include <vector>

namespace platform {

/// The seven places a banner can sit, in the primary network's order.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// A banner size in density-independent pixels (a phone's dp: pixels = dp × Screen::density).
struct AdSize {
  int width = 320;
  int height = 50;
  /// Spans the screen's whole width whatever width says (the smart and adaptive sizes).
  bool fullWidth = false;

  bool operator==(const AdSize&) const = default;

  static constexpr AdSize Banner() { return {320, 50, false}; }
  static constexpr AdSize MediumRectangle() { return {300, 250, false}; }
  static constexpr AdSize SmartBanner() { return {0, 50, true}; }
  /// The anchored adaptive banner for a screen widthDp × heightDp: full width, its height a twelfth
  /// of the width, at most 90 dp and 15% of the screen's height but never below 50 dp, as phone
  /// networks size it.
  static AdSize AnchoredAdaptive(int widthDp, int heightDp);
};

/// The advert kinds the report names.
enum class AdFormat { Banner, BigBanner, Interstitial, Rewarded, AppOpen };
/// "banner", "big_banner", "interstitial", "rewarded", "app_open".
const char* FormatName(AdFormat format);

/// One line of the report's "ads": network ("Orlim", "Zorva"), format, event ("load", "show",
/// "close", "reward", "fail") and the unscaled seconds since start.
struct AdEvent {
  std::string network;
  std::string format;
  std::string event;
  double seconds = 0;
};

inline constexpr const char* kOrlim = "Orlim";
inline constexpr const char* kZorva = "Zorva";

/// Notes an event at the current unscaled time (the local networks call it).
void RecordAdEvent(const std::string& network, AdFormat format, const std::string& event);
/// Every event since start, in order.
const std::vector<AdEvent>& RecordedAdEvents();
/// Forgets them (a new run in the same process).
void ClearRecordedAdEvents();

}  // namespace platform
