// The frames around opening a panel and around loading a scene, in a window: none may be longer
// than twice the median frame. Each episode plays the scene for a while first (past its first
// second, whose one-off start-up work belongs to no panel or load), then opens the panel or loads
// the scene and plays on. Frames are timed as the game's runner times them, the wait of a 30-frame
// menu included (a pass of the loop that neither steps nor draws is part of the next frame).
// Counters, over the episodes: `longest_over_median`, the worst of the episodes'
// longest frame from the event on over the median frame around it; `first_over_median`, the same
// for the first episode (the panel's first opening, the scene's first load in the process);
// `median_ms` and `longest_ms`. The iteration time is the episode's longest frame.
//
//   xvfb-run -a -s "-screen 0 1280x720x24" build-rel/bench/hitch_bench
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasSystem.h"

namespace {

using Clock = std::chrono::steady_clock;

// A menu draws 30 frames a second: 45 frames are a second and a half.
constexpr int kFramesBefore = 30;
constexpr int kFramesAfter = 45;
constexpr double kSettleSeconds = 1.5;

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

// The game in a window, its frames driven as the runner drives them.
class WindowedGame {
 public:
  explicit WindowedGame(const std::string& scene)
      : folder_(std::filesystem::temp_directory_path() / ("brenvolt-hitch-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
    app::Options options;
    options.scene = scene;
    options.logOff = true;
    options.storePath = (folder_ / "store.db").string();
    options.prefs = {"SetPrivacy=i:1"};  // the privacy notice is answered: the main menu opens as on a later start
    runner_ = std::make_unique<app::Runner>(options, "");
    ready_ = runner_->SetUp() && engine().GetSystem<engine::RenderSystem>() != nullptr;
  }
  ~WindowedGame() {
    runner_.reset();
    std::filesystem::remove_all(folder_);
  }

  /// False without a window (no display): run the benchmark under xvfb-run.
  bool ready() const { return ready_; }
  engine::Engine& engine() { return *runner_->engine(); }

  /// One display frame of the real time since the last, in milliseconds. A pass of the loop that
  /// neither steps nor draws is no frame: its time goes to the frame that follows it.
  double Frame() {
    const auto start = Clock::now();
    for (bool idle = true; idle;) {
      const auto pictures = engine::Time::frameSerial;
      const auto pass = Clock::now();
      const int steps = engine().DisplayFrame(std::chrono::duration<double>(pass - last_).count(), [] { return false; });
      last_ = pass;
      idle = steps == 0 && engine::Time::frameSerial == pictures;
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
  std::vector<double> Frames(int count) {
    std::vector<double> ms;
    for (int i = 0; i < count; ++i) ms.push_back(Frame());
    return ms;
  }
  void PlayFor(double seconds) {
    for (const auto end = Clock::now() + std::chrono::duration<double>(seconds); Clock::now() < end;) Frame();
  }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<app::Runner> runner_;
  Clock::time_point last_ = Clock::now();
  bool ready_ = false;
};

// One episode's frames: from the event on, and the scene's steady ones it is measured against.
struct Episode {
  std::vector<double> fromEvent, steady;

  double median() const {
    std::vector<double> all = steady;
    all.insert(all.end(), fromEvent.begin(), fromEvent.end());
    return Median(all);
  }
  double longest() const { return *std::max_element(fromEvent.begin(), fromEvent.end()); }
};

void Report(benchmark::State& state, const std::vector<Episode>& episodes) {
  double worst = 0, longest = 0, medians = 0;
  for (const Episode& e : episodes) {
    worst = std::max(worst, e.longest() / e.median());
    longest = std::max(longest, e.longest());
    medians += e.median();
  }
  state.counters["longest_over_median"] = worst;
  state.counters["first_over_median"] = episodes.front().longest() / episodes.front().median();
  state.counters["median_ms"] = medians / static_cast<double>(episodes.size());
  state.counters["longest_ms"] = longest;
}

// The main menu's settings panel opened, played, closed; again each iteration.
void PanelOpening(benchmark::State& state) {
  WindowedGame game("MainMenu");
  if (!game.ready()) {
    state.SkipWithError("no window: run under xvfb-run");
    return;
  }
  auto& ui = *game.engine().GetSystem<engine::CanvasSystem>();
  game.PlayFor(kSettleSeconds);
  std::vector<Episode> episodes;
  for (auto _ : state) {
    Episode e;
    e.steady = game.Frames(kFramesBefore);
    ui.ClickByName("ON_Setting_Panel");
    e.fromEvent = game.Frames(kFramesAfter);
    ui.ClickByName("OFF_Setting_Panel");
    game.Frames(kFramesBefore);
    state.SetIterationTime(e.longest() / 1000);
    episodes.push_back(std::move(e));
  }
  Report(state, episodes);
}
BENCHMARK(PanelOpening)->Iterations(4)->UseManualTime()->Unit(benchmark::kMillisecond);

// A scene loaded over a running one, as the menus' buttons load it; each iteration goes back to
// the first scene, untimed, and loads the second again. The median is the new scene's own (its
// first frames and, a second and a half later, as many again): a match draws more often than a
// menu, and its frames set the limit for its first ones.
void SceneLoad(benchmark::State& state, const char* from, const char* to) {
  WindowedGame game(from);
  if (!game.ready()) {
    state.SkipWithError("no window: run under xvfb-run");
    return;
  }
  std::vector<Episode> episodes;
  for (auto _ : state) {
    game.PlayFor(kSettleSeconds);
    game.engine().sceneManager().LoadScene(to);
    Episode e;
    e.fromEvent = game.Frames(kFramesAfter);
    game.PlayFor(kSettleSeconds);
    e.steady = game.Frames(kFramesAfter);
    state.SetIterationTime(e.longest() / 1000);
    episodes.push_back(std::move(e));
    game.engine().sceneManager().LoadScene(from);
    game.Frames(2);
  }
  Report(state, episodes);
}
BENCHMARK_CAPTURE(SceneLoad, SelectTeams_to_Football_Match, "SelectTeams", "Football_Match")
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, Splash_to_MainMenu, "Splash", "MainMenu")
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
