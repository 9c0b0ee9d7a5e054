// A headless run skips what only the picture shows; --full-simulation computes it too. Both must
// give the same report, for a match and for the way there through the menus.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/E2e.h"

namespace {

struct Route {
  const char* name;
  const char* args;
};

class FullSimulation : public testing::TestWithParam<Route> {};

TEST_P(FullSimulation, GivesTheSameReportAsTheSkippingRun) {
  const auto dir = e2e::TempFolder(std::string("full-simulation-") + GetParam().name);
  std::string reports[2];
  for (int full = 0; full < 2; ++full) {
    const auto store = dir / ("store" + std::to_string(full) + ".db");
    const auto report = dir / ("report" + std::to_string(full) + ".json");
    // A fixed wall clock: the reminder's due time in the report counts from it.
    const std::string args = std::string("--headless --autoplay --seed 6 --pref TimeMatch=i:1 --clock 2027-01-01T10:00:00Z ") +
                             GetParam().args + " --store '" + store.string() + "' --report '" + report.string() +
                             "'" + (full ? " --full-simulation" : "");
    ASSERT_EQ(e2e::RunGame(args, dir / "log.txt"), 0) << e2e::ReadFile(dir / "log.txt");
    reports[full] = e2e::ReadFile(report);
  }
  ASSERT_NE(reports[0].find("\"frames\": "), std::string::npos) << reports[0];
  EXPECT_EQ(e2e::WithoutRealtime(reports[0]), e2e::WithoutRealtime(reports[1]));
}

INSTANTIATE_TEST_SUITE_P(Runs, FullSimulation,
                         testing::Values(Route{"match", "--scene Football_Match --until-end"},
                                         Route{"menus", "--seconds 12"}),
                         [](const testing::TestParamInfo<Route>& run) { return std::string(run.param.name); });

}  // namespace
