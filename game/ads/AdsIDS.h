#pragma once
// The ad identifier asset "Ad ids": the units of the primary network, the secondary network's
// game and placements, and the switches. A text file of "field = value" lines in the resources
// folder; a field left out keeps its default.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class AdsIDS {
 public:
  /// Kept in the asset; ads are on whenever the asset loads.
  bool adsEnabled = true;
  /// Use the primary network's own test units; also the secondary network's test mode.
  bool TestAds = true;
  /// The app-open advert on a return to the foreground.
  bool OpenApp = true;
  std::string orlimAapID;
  std::string orlimBannerID;
  std::string orlimBigBannerID;
  std::string orlimAdeptiveBannerID;
  std::string orlimIntertestialID;
  std::string orlimStaticIntertestialID;
  std::string orlimRewadedAdId;
  std::string appOpenID;
  std::string ZorvaAdsID;
  std::string InterstialPlaceMentID;
  std::string RewardedPlacementId;
  std::string placementIdBanner = "Banner_Android";
  /// A closed interstitial is not loaded again.
  bool OrlimSingelInterstialRequest = false;

  /// The asset in use: loaded from "Ad ids" at the first ask; null while it cannot be read.
  static std::shared_ptr<AdsIDS> Instance();
  /// The asset last loaded, or null.
  static inline std::shared_ptr<AdsIDS> instance;

  /// Loads "Ad ids" and keeps it as instance; null, with one log line, when missing or unreadable.
  static std::shared_ptr<AdsIDS> Load();
  /// The asset's text; nothing (and the reason in error) for an unknown field or a bad switch.
  static std::optional<AdsIDS> Parse(std::string_view text, std::string& error);
};

}  // namespace game
