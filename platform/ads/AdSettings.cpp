/*
 * Turns the text of a settings file into serving rules that the ad networks look up, and supplies
 * the random draws those rules are applied with. Load reads the text, Parse splits it into lines
 * and words, and ApplyLine puts a good line into one of two maps: serving rules keyed by network
 * and format, or formats keyed by placement. The lookups fall back to defaults when a key is
 * missing, so callers need no error path. AdRandom carries its state from draw to draw, so a seed
 * repeats a run only when the calls come in the same order.
 */
#include "platform/ads/AdSettings.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace platform {
namespace {

constexpr AdFormat kFormats[] = {AdFormat::Banner, AdFormat::BigBanner, AdFormat::Interstitial, AdFormat::Rewarded,
                                 AdFormat::AppOpen};

// The whole text must be a number: "0.9x" stops before the end and is refused, and so is an empty
// value.
bool ParseNumber(std::string_view text, double& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// A NaN, which from_chars can read, fails both comparisons and is refused.
bool Share(double value) { return value >= 0 && value <= 1; }

// "fill=0.9", "latency=0.5..1.5" or "show_failure=0.1" into serving; false for anything else.
bool ApplyField(std::string_view field, AdServing& serving) {
  const size_t eq = field.find('=');
  if (eq == std::string_view::npos) return false;
  const std::string_view key = field.substr(0, eq), value = field.substr(eq + 1);
  if (key == "fill") return ParseNumber(value, serving.fill) && Share(serving.fill);
  if (key == "show_failure") return ParseNumber(value, serving.showFailure) && Share(serving.showFailure);
  if (key != "latency") return false;
  // "0.5..1.5" splits at index 3 into 0.5 and 1.5; a lone "2" sets both ends to 2, a fixed delay.
  const size_t dots = value.find("..");
  if (dots == std::string_view::npos) {
    if (!ParseNumber(value, serving.latencyMin)) return false;
    serving.latencyMax = serving.latencyMin;
  } else if (!ParseNumber(value.substr(0, dots), serving.latencyMin) ||
             !ParseNumber(value.substr(dots + 2), serving.latencyMax)) {
    return false;
  }
  return serving.latencyMin >= 0 && serving.latencyMax >= serving.latencyMin;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// One line of the file into settings; false when it means nothing.
bool ApplyLine(const std::vector<std::string>& words, AdSettings& settings) {
  if (words.size() < 2) return false;
  AdFormat format = AdFormat::Banner;
  if (words[0] == "placement") {
    if (words.size() != 3 || !ParseFormat(words[2], format)) return false;
    settings.SetPlacement(words[1], format);
    return true;
  }
  if (words[1] != "init" && !ParseFormat(words[1], format)) return false;
  // Starts from the defaults, not from an earlier line, so a second line for the same pair
  // replaces the first whole: fill=0.5 and then latency=1 ends with fill 1.
  AdServing serving;
  for (size_t i = 2; i < words.size(); ++i) {
    if (!ApplyField(words[i], serving)) return false;
  }
  // Reached only when every field has parsed, so a bad line changes nothing.
  settings.Set(words[0], words[1], serving);
  return true;
}

}  // namespace

double AdRandom::Value() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // Keeps the top 53 bits, as many as a double holds exactly; the largest result is 1 − 2^-53, so
  // 1 is never drawn.
  return static_cast<double>(z >> 11) * 0x1.0p-53;
}

int AdRandom::RangeExclusive(int a, int b) {
  if (b <= a) return a;
  const int span = b - a;
  // With a = 2 and b = 6, a draw of 0.99 gives 2 + 3 = 5. The difference b − a must fit in an int.
  return a + std::min(span - 1, static_cast<int>(Value() * span));
}

bool ParseFormat(std::string_view name, AdFormat& format) {
  for (AdFormat f : kFormats) {
    if (name == FormatName(f)) {
      format = f;
      return true;
    }
  }
  return false;
}

AdSettings AdSettings::Parse(std::string_view text, std::string_view source) {
  AdSettings settings;
  std::istringstream in{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    const size_t hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    const std::vector<std::string> words = Words(line);
    if (words.empty() || ApplyLine(words, settings)) continue;
    engine::Log::Warning(source, " line ", number, ": not an ad setting, skipped: ", line);
  }
  return settings;
}

AdSettings AdSettings::Load() {
  const std::optional<std::string> text = engine::Resources::LoadText("Ads/networks");
  if (!text) {
    engine::Log::Warning("ads: no Ads/networks settings; every advert fills at once");
    return {};
  }
  return Parse(*text, "Ads/networks");
}

void AdSettings::Set(std::string network, std::string format, AdServing serving) {
  serving_[{std::move(network), std::move(format)}] = serving;
}

AdServing AdSettings::For(std::string_view network, AdFormat format) const {
  const auto it = serving_.find(std::pair<std::string, std::string>(network, FormatName(format)));
  return it == serving_.end() ? AdServing{} : it->second;
}

AdServing AdSettings::Initialization(std::string_view network) const {
  const auto it = serving_.find(std::pair<std::string, std::string>(network, "init"));
  // Starting up takes no time unless an init line says otherwise, unlike a load, whose default
  // wait is 0.5 to 1.5 seconds.
  return it == serving_.end() ? AdServing{1, 0, 0, 0} : it->second;
}

AdFormat AdSettings::PlacementFormat(std::string_view placement) const {
  const auto it = placements_.find(placement);
  return it == placements_.end() ? AdFormat::Interstitial : it->second;
}

}  // namespace platform
