// The bot's quick route through the binary, from a fresh store: the splash screen, the menus,
// a whole match in the chosen stadium, the end; the report's scenes show the way it went.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "E2e.h"

namespace {

std::vector<std::string> SceneNames(const std::string& report) {
  std::vector<std::string> names;
  static const std::regex entry(R"re(\{"name": "([^"]+)", "seconds")re");
  for (auto it = std::sregex_iterator(report.begin(), report.end(), entry); it != std::sregex_iterator(); ++it) {
    names.push_back((*it)[1]);
  }
  return names;
}

class QuickRoute : public testing::TestWithParam<int> {};

TEST_P(QuickRoute, GoesFromTheSplashThroughTheMenusToTheEndOfAMatch) {
  const int seed = GetParam();
  const auto dir = e2e::TempFolder("quick-route-" + std::to_string(seed));
  const std::string args = "--headless --autoplay --until-end --seed " + std::to_string(seed) + " --store '" +
                           (dir / "store.db").string() + "' --report '" + (dir / "report.json").string() + "'";
  ASSERT_EQ(e2e::RunGame(args, dir / "log.txt"), 0) << e2e::ReadFile(dir / "log.txt");
  const std::string report = e2e::ReadFile(dir / "report.json");
  EXPECT_EQ(SceneNames(report), (std::vector<std::string>{"Splash", "MainMenu", "SelectTeams", "Football_Match"}));
  EXPECT_NE(report.find("\"clock\": \"31:00\""), std::string::npos) << report.substr(0, 400);
  EXPECT_TRUE(report.find("\"result\": \"win\"") != std::string::npos ||
              report.find("\"result\": \"lose\"") != std::string::npos);
  EXPECT_NE(report.find("\"SetPrivacy\": 1"), std::string::npos);
  EXPECT_NE(report.find("\"Selected_Stadium\": 1"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Seeds, QuickRoute, testing::Range(1, 11));

}  // namespace
