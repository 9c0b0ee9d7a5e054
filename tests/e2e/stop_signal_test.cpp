// SIGTERM and SIGINT end a run as its own end would: exit 0, the report written whole, the store
// holding what was saved before the signal.
#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "E2e.h"

namespace {

namespace fs = std::filesystem;

// Polls until the file holds the text; false if the process ended first.
bool WaitForText(pid_t pid, const fs::path& file, const std::string& text) {
  while (e2e::ReadFile(file).find(text) == std::string::npos) {
    if (::waitpid(pid, nullptr, WNOHANG) == pid) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

struct StopCase {
  const char* name;
  int signal;
  bool windowed;
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }

class StopSignalTest : public testing::TestWithParam<StopCase> {};

TEST_P(StopSignalTest, EndsTheRunWithTheReportAndTheStore) {
  const StopCase& c = GetParam();
  if (c.windowed && !std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  const fs::path dir = e2e::TempFolder(std::string("stop-") + c.name);
  const fs::path report = dir / "report.json", output = dir / "output.txt";
  // An hour of play: only the signal ends it.
  const std::string args = std::string(c.windowed ? "--width 640 --height 360" : "--headless") +
                           " --scene Football_Match --autoplay --seconds 3600 --pref Total_Coins=i:777 --store '" +
                           (dir / "store.db").string() + "' --report '" + report.string() + "'";
  const pid_t game = e2e::StartGame(args, output);
  ASSERT_TRUE(WaitForText(game, output, "Scene loaded: Football_Match")) << e2e::ReadFile(output);
  ::kill(game, c.signal);
  ASSERT_EQ(e2e::WaitForGame(game), 0) << e2e::ReadFile(output);

  const std::string text = e2e::ReadFile(report);
  EXPECT_NE(text.find(std::string("\"stopped_by\": \"") + (c.signal == SIGINT ? "SIGINT" : "SIGTERM") + "\""),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\"realtime\""), std::string::npos) << "the report is whole: " << text;
  EXPECT_NE(text.find("\"Total_Coins\": 777"), std::string::npos) << text;

  // The store file opens again with the value saved before the signal.
  const std::string again = "--headless --seconds 0.1 --store '" + (dir / "store.db").string() + "' --report '" +
                            (dir / "again.json").string() + "'";
  ASSERT_EQ(e2e::RunGame(again, dir / "again.txt"), 0) << e2e::ReadFile(dir / "again.txt");
  EXPECT_NE(e2e::ReadFile(dir / "again.json").find("\"Total_Coins\": 777"), std::string::npos);
  EXPECT_EQ(e2e::ReadFile(dir / "again.txt").find("kept it aside"), std::string::npos);
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Run, StopSignalTest,
                         testing::Values(StopCase{"TermHeadless", SIGTERM, false}, StopCase{"IntHeadless", SIGINT, false},
                                         StopCase{"TermWindowed", SIGTERM, true}),
                         [](const testing::TestParamInfo<StopCase>& param) { return std::string(param.param.name); });

}  // namespace
