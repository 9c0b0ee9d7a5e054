// Loading a scene over one that is running, as the menus and the restart button do: the first
// load in the process reads the scene's assets, later ones find them cached. "Football_Match" and
// every menu scene.
//
//   build-rel/bench/scene_load_bench
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include "app/MatchSeries.h"
#include "app/Runner.h"
#include "engine/core/SceneManager.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFramesBetweenLoads = 5;

double SecondsToLoad(engine::Engine& engine, const std::string& scene) {
  const auto start = Clock::now();
  engine.sceneManager().LoadSceneNow(scene);
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void SceneLoad(benchmark::State& state, const char* scene) {
  const auto folder = std::filesystem::temp_directory_path() / ("brenvolt-load-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  app::Options options = app::AutoplayMatchOptions((folder / "store.db").string());
  options.scene = "Demo";  // nothing of the match is loaded or painted yet
  app::Runner runner(options, "");
  if (!runner.SetUp()) {
    state.SkipWithError("set-up failed");
    return;
  }
  engine::Engine& engine = *runner.engine();
  for (int i = 0; i < kFramesBetweenLoads; ++i) engine.Step();
  // The framework may call this more than once; only the process's first load is a cold one.
  static std::map<std::string, double> firstLoadMs;
  if (!firstLoadMs.contains(scene)) firstLoadMs[scene] = SecondsToLoad(engine, scene) * 1000;
  state.counters["first_ms"] = firstLoadMs[scene];
  for (auto _ : state) {
    for (int i = 0; i < kFramesBetweenLoads; ++i) engine.Step();
    state.SetIterationTime(SecondsToLoad(engine, scene));
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK_CAPTURE(SceneLoad, Football_Match, "Football_Match")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, Splash, "Splash")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, MainMenu, "MainMenu")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, Career_Mode, "Career_Mode")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, SelectTeams, "SelectTeams")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, Training_Gameplay, "Training_Gameplay")->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
