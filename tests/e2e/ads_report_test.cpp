// Headless autoplay from the splash screen over several seeds: the report's "ads" shows the main
// menu's banner, the flow's interstitials and the one rewarded advert the bot asks for, whose
// coins reach the store. Offline, no rewarded or app-open advert shows and the match still ends.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "tests/e2e/E2e.h"

namespace {

struct Report {
  std::set<std::string> shown;  // "<network> <format>" of every advert shown
  std::set<std::string> events;  // "<network> <format> <event>"
  int coins = -1;
  std::string result;
};

Report Play(const std::string& name, const std::string& extra) {
  const auto dir = e2e::TempFolder("ads-report-" + name);
  const std::string args = "--headless --autoplay --until-end " + extra + " --store '" + (dir / "store.db").string() +
                           "' --report '" + (dir / "report.json").string() + "'";
  EXPECT_EQ(e2e::RunGame(args, dir / "log.txt"), 0) << e2e::ReadFile(dir / "log.txt");
  const std::string text = e2e::ReadFile(dir / "report.json");
  Report report;
  static const std::regex ad(R"re("network": "(\w+)", "format": "(\w+)", "event": "(\w+)")re");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), ad); it != std::sregex_iterator(); ++it) {
    const std::string what = (*it)[1].str() + " " + (*it)[2].str();
    report.events.insert(what + " " + (*it)[3].str());
    if ((*it)[3] == "show") report.shown.insert(what);
  }
  std::smatch m;
  if (std::regex_search(text, m, std::regex(R"re("Total_Coins": (-?\d+))re"))) report.coins = std::stoi(m[1]);
  if (std::regex_search(text, m, std::regex(R"re("result": "(\w+)")re"))) report.result = m[1];
  return report;
}

bool AnyShown(const Report& report, const std::string& format) {
  for (const char* network : {"Orlim", "Zorva"}) {
    if (report.shown.contains(std::string(network) + " " + format)) return true;
  }
  return false;
}

class AdsReport : public testing::TestWithParam<int> {};

TEST_P(AdsReport, TheFlowShowsItsAdvertsAndTheRewardPays) {
  const Report report = Play("seed" + std::to_string(GetParam()), "--seed " + std::to_string(GetParam()));
  EXPECT_TRUE(report.events.contains("Orlim banner load") || report.events.contains("Orlim banner fail"));
  EXPECT_TRUE(AnyShown(report, "interstitial"));
  EXPECT_TRUE(AnyShown(report, "rewarded"));
  const bool rewarded = report.events.contains("Orlim rewarded reward") || report.events.contains("Zorva rewarded reward");
  EXPECT_TRUE(rewarded);
  EXPECT_GE(report.coins, 500) << "the reward's coins";
  EXPECT_FALSE(report.result.empty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, AdsReport, testing::Values(1, 2, 3));

TEST(AdsReportOffline, NoRewardedOrAppOpenAdvertAndTheMatchEnds) {
  const Report report = Play("offline", "--seed 2 --offline");
  EXPECT_FALSE(AnyShown(report, "rewarded"));
  EXPECT_FALSE(AnyShown(report, "app_open"));
  EXPECT_FALSE(report.result.empty());
  EXPECT_LT(report.coins, 500) << "no reward was paid";
}

}  // namespace
