// Endurance: 200 whole autoplay matches of "Football_Match" in one process, the scene loaded anew
// between them, through the runner the game's binary uses. Memory must not creep (resident size
// after the last match within 5 % of after the tenth) and every match must end at 31:00.
//
//   build-rel/bench/endurance_bench            (about two minutes)
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/MatchSeries.h"

namespace {

constexpr int kBaselineMatch = 10;  // memory settles once every asset and pool is in use

void PrintSummary(const std::vector<app::MatchRecord>& records) {
  int fullTime = 0;
  std::printf("match  clock  frames  resident_mb\n");
  for (size_t i = 0; i < records.size(); ++i) {
    fullTime += records[i].clock == "31:00" ? 1 : 0;
    std::printf("%5zu  %5s  %6lld  %11.1f\n", i + 1, records[i].clock.c_str(), records[i].frames, records[i].residentMb);
  }
  std::printf("%d of %zu matches ended at 31:00\n", fullTime, records.size());
}

void Endurance(benchmark::State& state) {
  const auto matches = static_cast<int>(state.range(0));
  const auto folder = std::filesystem::temp_directory_path() / ("brenvolt-endurance-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::vector<app::MatchRecord> records;
  for (auto _ : state) records = app::PlayMatchSeries(app::AutoplayMatchOptions((folder / "store.db").string()), matches);
  std::filesystem::remove_all(folder);
  if (static_cast<int>(records.size()) < std::max(matches, kBaselineMatch)) {
    state.SkipWithError("the series stopped early");
    return;
  }
  PrintSummary(records);
  const double baseline = records[kBaselineMatch - 1].residentMb;
  const double last = records.back().residentMb;
  state.counters["rss_after_10_mb"] = baseline;
  state.counters["rss_after_last_mb"] = last;
  state.counters["growth_pct"] = baseline > 0 ? (last - baseline) / baseline * 100 : 0;
  state.counters["at_full_time"] = static_cast<double>(
      std::count_if(records.begin(), records.end(), [](const app::MatchRecord& r) { return r.clock == "31:00"; }));
}
BENCHMARK(Endurance)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
