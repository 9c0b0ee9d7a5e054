// The local analytics services' event file: one JSON object a line with the wall-clock time, only
// whole lines whatever stops the writer, and a size bound.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/analytics/Analytics.h"
#include "platform/analytics/EventFile.h"
#include "platform/clock/WallClock.h"

namespace {

namespace fs = std::filesystem;
using platform::EventFile;

class EventFileTest : public testing::Test {
 protected:
  void SetUp() override {
    folder = fs::path(testing::TempDir()) / ("brenvolt_events_" + std::to_string(getpid()));
    fs::remove_all(folder);
    path = (folder / "analytics.jsonl").string();
  }
  void TearDown() override {
    platform::WallClock::Set(nullptr);
    platform::ClearLocallySentEvents();
    fs::remove_all(folder);
  }
  static std::string Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static std::vector<std::string> Lines(const std::string& file) {
    std::vector<std::string> lines;
    std::istringstream in(Read(file));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  fs::path folder;
  std::string path;
};

TEST_F(EventFileTest, BothServicesWriteEveryEventWithItsTimeInOrder) {
  auto clock = std::make_shared<platform::FakeWallClock>(*platform::ParseUtc("2027-01-01T10:00:00Z"));
  platform::WallClock::Set(clock);
  auto file = std::make_shared<EventFile>(path);
  platform::LocalAnalytics analytics(file);
  platform::LocalEngineAnalytics engineAnalytics(file);
  analytics.LogEvent("Level_Selection", {{"Level_NO", 3}});
  clock->Advance(std::chrono::seconds(65));
  engineAnalytics.CustomEvent("Level_Start", {{"GamePlay", 2}});
  analytics.LogEvent("Play_button_quick");

  EXPECT_EQ(
      Lines(path),
      (std::vector<std::string>{
          R"({"service": "nuvetta", "name": "Level_Selection", "params": {"Level_NO": 3}, "time": "2027-01-01T10:00:00Z"})",
          R"({"service": "engine", "name": "Level_Start", "params": {"GamePlay": 2}, "time": "2027-01-01T10:01:05Z"})",
          R"({"service": "nuvetta", "name": "Play_button_quick", "params": {}, "time": "2027-01-01T10:01:05Z"})"}));
  ASSERT_EQ(platform::LocallySentEvents().size(), 3u);
  EXPECT_EQ(platform::LocallySentEvents()[1].service, "engine");
  EXPECT_EQ(analytics.CheckAndFixDependencies().get(), platform::DependencyStatus::Available);
}

TEST_F(EventFileTest, AppendsToWhatAnEarlierRunLeftAndCutsATornLastLine) {
  fs::create_directories(folder);
  std::ofstream(path, std::ios::binary) << "{\"name\":\"a\"}\n{\"name\":\"b\"}\n{\"na";
  {
    EventFile file(path);
    ASSERT_TRUE(file.Append(R"({"name":"c"})"));
    ASSERT_TRUE(file.Append("{\"name\":\n\"d\"}"));  // a newline inside would split a record
  }
  EventFile again(path);
  ASSERT_TRUE(again.Append(R"({"name":"e"})"));
  EXPECT_EQ(Read(path), "{\"name\":\"a\"}\n{\"name\":\"b\"}\n{\"name\":\"c\"}\n{\"name\": \"d\"}\n{\"name\":\"e\"}\n");
}

TEST_F(EventFileTest, MovesAsideAtItsLimitSoTwoFilesBoundIt) {
  EventFile file(path);
  const std::string line(999, 'x');  // 1000 bytes with its newline
  const int lines = static_cast<int>(EventFile::kMaxBytes / 1000) * 3;
  for (int i = 0; i < lines; ++i) ASSERT_TRUE(file.Append(line));
  EXPECT_LE(fs::file_size(path), EventFile::kMaxBytes);
  EXPECT_LE(fs::file_size(path + ".1"), EventFile::kMaxBytes);
  EXPECT_GT(fs::file_size(path + ".1"), EventFile::kMaxBytes - 1000);
  EXPECT_FALSE(fs::exists(path + ".2"));
  EXPECT_EQ(Read(path).size() % 1000, 0u);
}

// A writer killed at a random moment of a flood of events leaves only whole lines to the next
// run. A fatal signal can stop a write between two pages, so the file may end in a torn line
// until it is opened again: each round's writer opens what the last one left, as does the check.
TEST_F(EventFileTest, AKilledWriterLeavesOnlyWholeLines) {
  fs::create_directories(folder);
  const auto written = [&] {
    std::error_code none;
    return fs::file_size(path, none) + fs::file_size(path + ".1", none);
  };
  for (int round = 0; round < 5; ++round) {
    const auto before = written();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      EventFile file(path);
      const std::string line = "{\"name\":\"" + std::string(200 + round * 300, 'e') + "\"}";
      for (;;) file.Append(line);
    }
    // The flood has begun (a loaded machine may start the child late), then runs a while more.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (written() == before && std::chrono::steady_clock::now() < end) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + round * 7));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
  }
  // The flood moves the file aside many times over: the kill may fall anywhere, even between a
  // move and the first line of the new file.
  { EventFile nextRun(path); }
  size_t lines = 0;
  for (const std::string& file : {path, path + ".1"}) {
    const std::string text = Read(file);
    if (!text.empty()) {
      EXPECT_EQ(text.back(), '\n') << file;
    }
    for (const std::string& line : Lines(file)) {
      ASSERT_TRUE(line.starts_with("{\"name\":\"e") && line.ends_with("e\"}")) << line.substr(0, 40);
      ++lines;
    }
  }
  EXPECT_GT(lines, 0u);
}

TEST_F(EventFileTest, AFileThatCannotBeWrittenIsReportedByTheCheck) {
  fs::create_directories(path);  // a folder where the file should be
  auto file = std::make_shared<EventFile>(path);
  EXPECT_FALSE(file->IsOpen());
  platform::LocalAnalytics analytics(file);
  analytics.LogEvent("Play_button_quick");
  EXPECT_EQ(platform::LocallySentEvents().size(), 1u) << "the report still lists it";
  EXPECT_EQ(analytics.CheckAndFixDependencies().get(), platform::DependencyStatus::UnavailablePermission);
}

}  // namespace
