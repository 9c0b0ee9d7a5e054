// What the adverts cost a frame, headless with the interface's drawing computed (as a window
// would): a menu frame with its banner and the banner's background, a menu frame with a
// full-screen interstitial over it, and the match frame they are measured against.
//
//   build-rel/bench/ads_frame_bench
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/MatchSeries.h"
#include "app/Runner.h"
#include "engine/core/Engine.h"
#include "platform/ads/AdScreen.h"

namespace {

enum class Frame { MenuWithBanner, MenuWithInterstitial, Match };

void AdsFrame(benchmark::State& state, Frame frame) {
  const auto folder = std::filesystem::temp_directory_path() / ("brenvolt-ads-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  app::Options options = app::AutoplayMatchOptions((folder / "store.db").string());
  options.fullSimulation = true;
  options.untilEnd = false;
  if (frame != Frame::Match) {
    options.scene = "MainMenu";
    options.autoplay = false;
  }
  app::Runner runner(options, "");
  if (!runner.SetUp()) {
    state.SkipWithError("set-up failed");
    return;
  }
  engine::Engine& engine = *runner.engine();
  engine.RunFor(2);  // the banner has loaded; the match has kicked off
  auto& screen = *engine.GetSystem<platform::AdScreen>();
  for (auto _ : state) {
    if (frame == Frame::MenuWithInterstitial && !screen.showing()) {
      state.PauseTiming();
      screen.Show({platform::kOrlim, platform::AdFormat::Interstitial, 1, nullptr, nullptr});
      state.ResumeTiming();
    }
    engine.Step();
  }
  state.counters["banners"] = static_cast<double>(screen.banners().size());
  std::filesystem::remove_all(folder);
}
BENCHMARK_CAPTURE(AdsFrame, MenuWithBanner, Frame::MenuWithBanner)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AdsFrame, MenuWithInterstitial, Frame::MenuWithInterstitial)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AdsFrame, Match, Frame::Match)->Unit(benchmark::kMicrosecond);

}  // namespace
