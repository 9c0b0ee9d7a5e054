// A player must always know which way they attack: through whole seeded matches the autoplay bot
// plays, the match camera's heading stays within a few degrees of its kick-off heading (the
// report's "camera" holds the least and greatest heading of the run).
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/e2e/E2e.h"

namespace {

// The heading the camera stands at for the kick-off: from the east touchline, looking west.
constexpr double kKickOffHeading = -90;
constexpr double kMostTurn = 3;

double Number(const std::string& report, const std::string& key) {
  std::smatch found;
  const std::regex pattern("\"" + key + "\": (-?[0-9.]+)");
  return std::regex_search(report, found, pattern) ? std::stod(found[1].str()) : -1000;
}

TEST(CameraHeading, StaysNearItsKickOffHeadingThroughSeededMatches) {
  const auto dir = e2e::TempFolder("camera-heading");
  for (const int seed : {1, 2, 3, 4}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const auto report = dir / ("report" + std::to_string(seed) + ".json");
    const std::string args = "--headless --scene Football_Match --autoplay --until-end --pref TimeMatch=i:2 --seed " +
                             std::to_string(seed) + " --store '" + (dir / ("store" + std::to_string(seed) + ".db")).string() +
                             "' --report '" + report.string() + "'";
    ASSERT_EQ(e2e::RunGame(args, dir / "log.txt"), 0) << e2e::ReadFile(dir / "log.txt");
    const std::string text = e2e::ReadFile(report);
    ASSERT_NE(text.find("\"clock\": \"31:00\""), std::string::npos) << text;
    EXPECT_NEAR(Number(text, "heading_min"), kKickOffHeading, kMostTurn) << text;
    EXPECT_NEAR(Number(text, "heading_max"), kKickOffHeading, kMostTurn) << text;
  }
}

}  // namespace
