// The log stays readable and bounded whatever is written to it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;

// The log target is static state shared by the whole process, so the fixture points it at a folder
// of its own before each test. The process id in the folder name keeps test processes running at
// the same time apart.
class LogFileTest : public testing::Test {
 protected:
  void SetUp() override {
    folder = fs::path(testing::TempDir()) / ("brenvolt_log_" + std::to_string(getpid()));
    // Leftovers must go first: one test counts the folder's entries, and others compare the whole
    // text.
    fs::remove_all(folder);
    fs::create_directories(folder);
    file = folder / "brenvolt.log";
    Log::SetFile(file.string());
  }
  void TearDown() override {
    // The setting outlives the fixture, so it is changed before the folder goes.
    Log::SetFile("");
    fs::remove_all(folder);
  }
  std::string Text(const fs::path& path) const {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path folder;
  fs::path file;
};

TEST_F(LogFileTest, ARepeatedLineIsWrittenOnceAndThenCounted) {
  // A thousand identical calls leave four lines: the first in full, then one each at counts 10,
  // 100 and 1000.
  for (int i = 0; i < 1000; ++i) Log::Warning("Animation: no clip \"Kick\" for Player 3");
  Log::Info("something else");
  const std::string text = Text(file);
  const std::string line = "warning: Animation: no clip \"Kick\" for Player 3";
  EXPECT_EQ(text, line + "\n" + line + " (said 10 times so far)\n" + line + " (said 100 times so far)\n" + line +
                      " (said 1000 times so far)\nsomething else\n");
}

TEST_F(LogFileTest, ControlBytesAreEscapedAndLongValuesCut) {
  const std::string value(100000, 'x');
  Log::Error("Team file ", std::string("Teams/A\nerror: forged\x1b[2J"), " is ", value, " long");
  const std::string text = Text(file);
  // The newline inside the value comes out as \x0a, leaving just the one that ends the line.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << "one line";
  EXPECT_NE(text.find("Teams/A\\x0aerror: forged\\x1b[2J is "), std::string::npos) << text;
  EXPECT_NE(text.find("... (" + std::to_string(value.size() - Log::kMaxValueBytes) + " more bytes) long"),
            std::string::npos)
      << text;
  EXPECT_LT(text.size(), 2 * Log::kMaxValueBytes);
}

TEST_F(LogFileTest, TheFileMovesAsideAtItsLimit) {
  // Distinct lines, so none is counted as a repeat.
  const std::string filler(200, '-');
  // Each line exceeds 200 bytes, so this writes over two and a half times the limit. The log has
  // to move aside more than once, yet only the current file and one ".1" may remain.
  const uint64_t lines = Log::kMaxFileBytes / 200 * 5 / 2;
  for (uint64_t i = 0; i < lines; ++i) Log::Info("line ", i, filler);
  EXPECT_LE(fs::file_size(file), Log::kMaxFileBytes);
  EXPECT_LE(fs::file_size(file.string() + ".1"), Log::kMaxFileBytes);
  EXPECT_NE(Text(file).find("line " + std::to_string(lines - 1) + filler), std::string::npos);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

}  // namespace
