/*
 * Turns the collected frame times and the growth of the engine's profile into one JSON object of
 * rounded figures. The frame times give percentiles, maximum and mean; the CPU figures are the
 * profile passed in minus the one kept at construction, divided by the number of frames added.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Time.h"

namespace app {

engine::Json FrameStats::ToJson(double wallSeconds, const engine::FrameProfile& profile) const {
  // Sorts a copy, since the method is const and the percentiles need the values in order.
  std::vector<double> sorted = frames_;
  std::sort(sorted.begin(), sorted.end());
  auto at = [&](double q) {
    if (sorted.empty()) return 0.0;
    // Takes the value at q times the count, rounded down: of 200 frames, p99 is index 198 and the
    // median index 100. The cap keeps the index inside the vector.
    const size_t i = std::min(sorted.size() - 1, static_cast<size_t>(q * static_cast<double>(sorted.size())));
    return sorted[i];
  };
  engine::Json ms = engine::Json::MakeObject();
  ms.Set("median", engine::Rounded(at(0.5), 3));
  ms.Set("p99", engine::Rounded(at(0.99), 3));
  ms.Set("max", engine::Rounded(sorted.empty() ? 0.0 : sorted.back(), 3));
  ms.Set("max_after_first_second", engine::Rounded(longestAfterFirstSecond_, 3));
  const double sum = std::accumulate(sorted.begin(), sorted.end(), 0.0);
  ms.Set("mean", engine::Rounded(sorted.empty() ? 0.0 : sum / static_cast<double>(sorted.size()), 3));
  engine::Json out = engine::Json::MakeObject();
  out.Set("seconds", engine::Rounded(wallSeconds, 3));
  out.Set("frame_ms", std::move(ms));
  // At least 1, so a run without frames does not divide by zero.
  const double frames = std::max<double>(1, static_cast<double>(frames_.size()));
  // Seconds in total to milliseconds a frame: 0.5 s over 100 frames is 5 ms.
  auto perFrame = [&](double seconds) { return engine::Rounded(seconds / frames * 1000.0, 3); };
  engine::Json cpu = engine::Json::MakeObject();
  cpu.Set("physics", perFrame(profile.physics - start_.physics));
  cpu.Set("components", perFrame(profile.components - start_.components));
  cpu.Set("animation", perFrame(profile.animation - start_.animation));
  cpu.Set("systems", perFrame(profile.systems - start_.systems));
  cpu.Set("total", perFrame(profile.total - start_.total));
  out.Set("cpu_ms_per_frame", std::move(cpu));
  out.Set("cpu_steps", profile.steps - start_.steps);
  out.Set("game_seconds_per_second", wallSeconds > 0 ? engine::Rounded(engine::Time::time / wallSeconds, 0) : 0.0);
  return out;
}

}  // namespace app
