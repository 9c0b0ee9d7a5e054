/*
 * Turns the text asset into an AdsIDS and keeps it as the shared instance. Instance returns the
 * kept object or calls Load, which fetches the text and hands it to Parse; Parse has Assign store
 * each line's value by field name. The first bad line rejects the whole text, so a partly filled
 * object never becomes the instance.
 */
#include "game/ads/AdsIDS.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace game {
namespace {

constexpr const char* kAssetName = "Ad ids";

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  // A blank line has no first character to cut from, so it ends here as an empty string, which
  // Parse skips.
  if (first == std::string_view::npos) return "";
  const size_t last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

// The match is exact and case-sensitive: "True" or an empty value returns false and leaves out
// unchanged.
bool ParseSwitch(const std::string& value, bool& out) {
  if (value == "true" || value == "1") out = true;
  else if (value == "false" || value == "0") out = false;
  else return false;
  return true;
}

// Puts one field's value in place; false for an unknown field or a switch that is neither.
bool Assign(AdsIDS& ids, const std::string& field, const std::string& value) {
  // Names map to member pointers, so a new field needs a row in one of the two tables, or its line
  // is refused as unknown.
  const std::pair<const char*, bool AdsIDS::*> switches[] = {
      {"adsEnabled", &AdsIDS::adsEnabled},
      {"TestAds", &AdsIDS::TestAds},
      {"OpenApp", &AdsIDS::OpenApp},
      {"OrlimSingelInterstialRequest", &AdsIDS::OrlimSingelInterstialRequest},
  };
  for (const auto& [name, member] : switches) {
    if (field == name) return ParseSwitch(value, ids.*member);
  }
  const std::pair<const char*, std::string AdsIDS::*> texts[] = {
      {"orlimAapID", &AdsIDS::orlimAapID},
      {"orlimBannerID", &AdsIDS::orlimBannerID},
      {"orlimBigBannerID", &AdsIDS::orlimBigBannerID},
      {"orlimAdeptiveBannerID", &AdsIDS::orlimAdeptiveBannerID},
      {"orlimIntertestialID", &AdsIDS::orlimIntertestialID},
      {"orlimStaticIntertestialID", &AdsIDS::orlimStaticIntertestialID},
      {"orlimRewadedAdId", &AdsIDS::orlimRewadedAdId},
      {"appOpenID", &AdsIDS::appOpenID},
      {"ZorvaAdsID", &AdsIDS::ZorvaAdsID},
      {"InterstialPlaceMentID", &AdsIDS::InterstialPlaceMentID},
      {"RewardedPlacementId", &AdsIDS::RewardedPlacementId},
      {"placementIdBanner", &AdsIDS::placementIdBanner},
  };
  for (const auto& [name, member] : texts) {
    if (field != name) continue;
    ids.*member = value;
    return true;
  }
  return false;
}

}  // namespace

std::optional<AdsIDS> AdsIDS::Parse(std::string_view text, std::string& error) {
  AdsIDS ids;
  std::istringstream in{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    const std::string content = Trimmed(line);
    if (content.empty() || content[0] == '#') continue;
    // Only the first equals sign splits the line, so "a = b=c" gives field "a" and value "b=c".
    const size_t eq = content.find('=');
    const std::string field = eq == std::string::npos ? content : Trimmed(content.substr(0, eq));
    // The missing-sign test must come first: npos + 1 wraps to 0, and the whole line would be
    // passed as the value.
    if (eq == std::string::npos || !Assign(ids, field, Trimmed(content.substr(eq + 1)))) {
      error = "line " + std::to_string(number) + ": " + content;
      return std::nullopt;
    }
  }
  return ids;
}

std::shared_ptr<AdsIDS> AdsIDS::Load() {
  const std::optional<std::string> text = engine::Resources::LoadText(kAssetName);
  if (!text) {
    engine::Log::Warning("ads: no \"", kAssetName, "\" asset; adverts stay off");
    return nullptr;
  }
  std::string error;
  std::optional<AdsIDS> ids = Parse(*text, error);
  if (!ids) {
    engine::Log::Warning("ads: the \"", kAssetName, "\" asset cannot be read (", error, "); adverts stay off");
    return nullptr;
  }
  // Reached only after a full parse, so a failed reload leaves the earlier instance in place.
  instance = std::make_shared<AdsIDS>(std::move(*ids));
  return instance;
}

// A failure is not remembered: while instance is null, each call reads the asset again and logs
// again if that fails.
std::shared_ptr<AdsIDS> AdsIDS::Instance() { return instance ? instance : Load(); }

}  // namespace game
