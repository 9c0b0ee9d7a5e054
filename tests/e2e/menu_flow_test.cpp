// The binary's way through the screens, read from the report's "scenes": which scene loaded when,
// in unscaled and game seconds.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/e2e/E2e.h"

namespace {

struct SceneLoad {
  std::string name;
  double seconds;
  double gameSeconds;
};

std::vector<SceneLoad> ScenesOf(const std::string& report) {
  std::vector<SceneLoad> loads;
  static const std::regex entry(R"re(\{"name": "([^"]+)", "seconds": ([0-9.]+), "game_seconds": ([0-9.]+)\})re");
  for (auto it = std::sregex_iterator(report.begin(), report.end(), entry); it != std::sregex_iterator(); ++it) {
    loads.push_back({(*it)[1], std::stod((*it)[2]), std::stod((*it)[3])});
  }
  return loads;
}

struct FlowCase {
  const char* what;
  const char* args;      // besides the store, report and input
  const char* timeline;  // the input timeline's lines
  const char* from;
  const char* to;
  double toAtGameSeconds;  // when the second scene loads, game seconds since start
  double toAtSeconds;      // and unscaled seconds
};

class MenuFlowRun : public testing::TestWithParam<FlowCase> {};

// Each way on, timed from the start of the run: the loading screen's 1 s, 100 frames and 2.5 s
// (after OK on a first launch, counted from the OK); the in-match home button's 1 s, which runs
// on game time set going again although the match was paused.
TEST_P(MenuFlowRun, SceneLoadsAtItsDelay) {
  const FlowCase c = GetParam();
  const auto dir = e2e::TempFolder(std::string("flow-") + c.what);
  std::ofstream(dir / "input.txt") << c.timeline;
  const std::string args = std::string("--headless --seconds 8 ") + c.args + " --store '" + (dir / "store.db").string() +
                           "' --input '" + (dir / "input.txt").string() + "' --report '" + (dir / "report.json").string() + "'";
  ASSERT_EQ(e2e::RunGame(args, dir / "log.txt"), 0) << e2e::ReadFile(dir / "log.txt");
  const std::vector<SceneLoad> loads = ScenesOf(e2e::ReadFile(dir / "report.json"));
  ASSERT_EQ(loads.size(), 2u) << e2e::ReadFile(dir / "report.json");
  EXPECT_EQ(loads[0].name, c.from);
  EXPECT_EQ(loads[0].seconds, 0);
  EXPECT_EQ(loads[1].name, c.to);
  EXPECT_NEAR(loads[1].gameSeconds, c.toAtGameSeconds, 1.5 / 60);
  EXPECT_NEAR(loads[1].seconds, c.toAtSeconds, 1.5 / 60);
}

constexpr double kLoading = 1 + 100 / 60.0 + 2.5;

INSTANTIATE_TEST_SUITE_P(
    Flow, MenuFlowRun,
    testing::Values(FlowCase{"Consented", "--pref SetPrivacy=i:1", "", "Splash", "MainMenu", kLoading, kLoading},
                    FlowCase{"FirstLaunchOk", "", "1.5 click:Ok_Button_Pressed\n", "Splash", "MainMenu", 1.5 + kLoading,
                             1.5 + kLoading},
                    // The pause holds from 2.1 s (its panel's 0.1 s) to the home button at 2.5 s, whose 1 s the
                    // game clock then counts again. Offline, so no advert of the pause lies over the panel.
                    FlowCase{"PausedMatchHome", "--scene Football_Match --offline",
                             "2 click:PauseButton\n2.5 click:PauseHomeButton\n", "Football_Match", "MainMenu", 3.1, 3.5}),
    [](const testing::TestParamInfo<FlowCase>& flow) { return std::string(flow.param.what); });

}  // namespace
