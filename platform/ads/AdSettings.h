#pragma once
// How the local ad networks serve: per network and format, the share of requests filled, the
// load latency and the share of shows that fail; and the secondary network's placements. Read
// from the resources folder's "Ads/networks" and drawn from AdRandom, the networks' own seeded
// generator, so adverts never change what the game's random numbers give.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ads/AdTypes.h"

namespace platform {

/// The networks' own generator (splitmix64): one per run, seeded from the run's seed.
class AdRandom {
 public:
  explicit AdRandom(uint64_t seed = 1) : state_(seed ^ 0x0AD5EED0AD5EED00ull) {}
  /// A draw in [0, 1).
  double Value();
  /// A draw in [a, b).
  double Range(double a, double b) { return a + (b - a) * Value(); }
  /// A whole number from a to b − 1; a when b <= a.
  int RangeExclusive(int a, int b);

 private:
  uint64_t state_;
};

/// How one network serves one format.
struct AdServing {
  double fill = 1;           ///< share of loads that get an advert (0..1)
  double latencyMin = 0.5;   ///< unscaled seconds from a load request to its answer
  double latencyMax = 1.5;
  double showFailure = 0;    ///< share of shows that fail (0..1)
};

class AdSettings {
 public:
  /// Lines "<network> <format> fill=F latency=A..B show_failure=P" (any of the three may be
  /// left out), "placement <id> <format>" and "# comments". A bad line is logged and skipped.
  static AdSettings Parse(std::string_view text, std::string_view source);
  /// "Ads/networks" from the resources folder; every request filled at once when missing.
  static AdSettings Load();

  /// How network serves format; the defaults when the file says nothing of it.
  AdServing For(std::string_view network, AdFormat format) const;
  /// The format of a secondary-network placement; Interstitial for an unknown one.
  AdFormat PlacementFormat(std::string_view placement) const;
  /// Seconds a network takes to initialize ("<network> init latency=A..B").
  AdServing Initialization(std::string_view network) const;

  void Set(std::string network, std::string format, AdServing serving);
  void SetPlacement(std::string placement, AdFormat format) { placements_[std::move(placement)] = format; }

 private:
  std::map<std::pair<std::string, std::string>, AdServing, std::less<>> serving_;
  std::map<std::string, AdFormat, std::less<>> placements_;
};

/// The format named as the report names it; false for an unknown name.
bool ParseFormat(std::string_view name, AdFormat& format);

}  // namespace platform
