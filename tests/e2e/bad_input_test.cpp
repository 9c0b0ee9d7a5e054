// Bad files and stored values met by a headless match: each gets a clear line in the log, and the
// match plays on to the end of the run.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "tests/e2e/E2e.h"

namespace {

namespace fs = std::filesystem;

// Writes what a case needs into its folder and returns the extra arguments that use it.
using Prepare = std::function<std::string(const fs::path& dir)>;

struct BadInput {
  const char* name;
  Prepare prepare;
  const char* logged;        ///< a line the log must carry ("" when the run must merely go on)
  const char* reported = "";  ///< text the report must carry
};

void PrintTo(const BadInput& c, std::ostream* out) { *out << c.name; }

Prepare Args(std::string args) {
  return [args](const fs::path&) { return args; };
}

// A copy of the resources with "Teams/Test" holding the text, played by the home side.
Prepare HomeTeamFile(std::string xml) {
  return [xml](const fs::path& dir) {
    fs::copy(BRENVOLT_SOURCE_ASSETS, dir / "assets", fs::copy_options::recursive);
    std::ofstream(dir / "assets" / "Teams" / "Test.xml") << xml;
    return "--assets '" + (dir / "assets").string() + "' --pref Local=Test";
  };
}

Prepare TruncatedHomeTeamFile() {
  return [](const fs::path& dir) {
    const std::string whole = e2e::ReadFile(fs::path(BRENVOLT_SOURCE_ASSETS) / "Teams" / "EEUU.xml");
    return HomeTeamFile(whole.substr(0, whole.size() * 3 / 5))(dir);
  };
}

// A home team file that claims a terabyte (sparse, so it takes no disk).
Prepare HomeTeamFileOfATerabyte() {
  return [](const fs::path& dir) {
    const std::string args = HomeTeamFile("<team/>")(dir);
    fs::resize_file(dir / "assets" / "Teams" / "Test.xml", uintmax_t{1} << 40);
    return args;
  };
}

// A copy of the resources whose shirt numbers are PNGs of 40000 x 40000 pixels (header only).
Prepare HugeShirtNumbers() {
  return [](const fs::path& dir) {
    fs::copy(BRENVOLT_SOURCE_ASSETS, dir / "assets", fs::copy_options::recursive);
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x9c\x40\0\0\x9c\x40\x08\x06\0\0\0", 29);
    for (const auto& entry : fs::directory_iterator(dir / "assets" / "Textures" / "Numbers")) {
      std::ofstream(entry.path(), std::ios::binary) << png;
    }
    return "--assets '" + (dir / "assets").string() + "'";
  };
}

Prepare StoreFileOf(std::string bytes) {
  return [bytes](const fs::path& dir) {
    std::ofstream(dir / "store.db", std::ios::binary) << bytes;
    return std::string();
  };
}

Prepare InputTimeline(std::string text) {
  return [text](const fs::path& dir) {
    std::ofstream(dir / "moves.txt") << text;
    return "--input '" + (dir / "moves.txt").string() + "'";
  };
}

std::string Team(const std::string& colors, const std::string& players) {
  return "<?xml version=\"1.0\"?>\n<team><colors>" + colors + "</colors><players>" + players + "</players></team>";
}

std::string Colors(int count) {
  std::string xml;
  for (int i = 0; i < count; ++i) xml += R"(<c red="200" green="10" blue="10"/>)";
  return xml;
}

// The goalkeeper's entry and count field players.
std::string Players(int count) {
  std::string xml;
  for (int i = 0; i <= count; ++i) {
    xml += "<p name=\"Player " + std::to_string(i) + "\" skin=\"" + std::to_string(i + 1) +
           "\" speed=\"0.9\" type=\"Defender\"/>";
  }
  return xml;
}

std::string Garbage() {
  std::string bytes;
  for (int i = 0; i < 6000; ++i) bytes += static_cast<char>((i * 7919 + 13) % 256);
  return bytes;
}

// The text of a report field given as a string ("" when absent or not a string).
std::string ReportText(const std::string& report, const std::string& field) {
  const std::string opening = "\"" + field + "\": \"";
  const size_t at = report.find(opening);
  if (at == std::string::npos) return "";
  const size_t from = at + opening.size();
  return report.substr(from, report.find('"', from) - from);
}

class BadInputTest : public testing::TestWithParam<BadInput> {
 protected:
  // The game's own log file goes to the test's folder, not the user's.
  void SetUp() override {
    dir = e2e::TempFolder(std::string("bad-") + GetParam().name);
    dataHome.emplace(dir / "data");
  }
  void TearDown() override {
    dataHome.reset();
    fs::remove_all(dir);
  }

  fs::path dir;
  std::optional<e2e::DataHomeIn> dataHome;
};

TEST_P(BadInputTest, IsLoggedAndTheMatchPlaysOn) {
  const BadInput& c = GetParam();
  const std::string extra = c.prepare(dir);
  const auto report = dir / "report.json";
  // Five seconds of play: every bad input is met while the match loads or in its first moments.
  const std::string args = "--headless --scene Football_Match --autoplay --seconds 5 --store '" +
                           (dir / "store.db").string() + "' --report '" + report.string() + "' " + extra;
  ASSERT_EQ(e2e::RunGame(args, dir / "output.txt"), 0) << e2e::ReadFile(dir / "output.txt");

  const std::string text = e2e::ReadFile(report);
  EXPECT_NE(text.find("\"frames\": 300"), std::string::npos) << text;
  const std::string clock = ReportText(text, "clock");
  EXPECT_TRUE(!clock.empty() && clock != "00:00") << "the match clock ran: " << text;
  EXPECT_NE(text.find(c.reported), std::string::npos) << text;
  for (const fs::path& log : {dir / "output.txt", dir / "data" / "brenvolt" / "brenvolt.log"}) {
    EXPECT_NE(e2e::ReadFile(log).find(c.logged), std::string::npos) << log << ":\n" << e2e::ReadFile(log);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Match, BadInputTest,
    testing::Values(
        BadInput{"EmptyTeamFile", HomeTeamFile(""), "Team file Teams/Test: missing or not valid XML"},
        BadInput{"TruncatedTeamFile", TruncatedHomeTeamFile(), "Team file Teams/Test: missing or not valid XML"},
        BadInput{"TeamFileNotXml", HomeTeamFile("Team: Test\nColours: red, blue\n"),
                 "Team file Teams/Test: missing or not valid XML"},
        BadInput{"ColourWithoutBlue", HomeTeamFile(Team(R"(<c red="1" green="2"/>)", Players(5))),
                 "Team file Teams/Test: colour 0 needs red, green and blue from 0 to 255"},
        BadInput{"ColourNotANumber", HomeTeamFile(Team(R"(<c red="ff" green="0" blue="0"/>)", Players(5))),
                 "Team file Teams/Test: colour 0 needs red, green and blue from 0 to 255"},
        BadInput{"ColourNaN", HomeTeamFile(Team(R"(<c red="nan" green="0" blue="0"/>)", Players(5))),
                 "Team file Teams/Test: colour 0 needs red, green and blue from 0 to 255"},
        BadInput{"NineColours", HomeTeamFile(Team(Colors(9), Players(5))), "Team file Teams/Test: more than 8 colours"},
        BadInput{"PlayerWithoutName",
                 HomeTeamFile(Team(Colors(2), Players(0) + R"(<p skin="2" speed="1" type="Defender"/>)")),
                 "Team file Teams/Test: player entry 1 lacks the attribute \"name\""},
        BadInput{"SpeedNotANumber",
                 HomeTeamFile(Team(Colors(2), Players(0) + R"(<p name="Quick" skin="2" speed="fast" type="Middler"/>)")),
                 "Team file Teams/Test: player entry 1 has a speed that is not a number"},
        BadInput{"SpeedInfinite",
                 HomeTeamFile(Team(Colors(2), Players(0) + R"(<p name="Quick" skin="2" speed="inf" type="Middler"/>)")),
                 "Team file Teams/Test: player entry 1 has a speed that is not a number"},
        BadInput{"MoreEntriesThanPlayers", HomeTeamFile(Team(Colors(2), Players(6))),
                 "Team file Teams/Test: player entry 6 has no home field player"},
        BadInput{"TeamFileOfATerabyte", HomeTeamFileOfATerabyte(), "as text (1099511627776 bytes, over the limit"},
        BadInput{"ShirtNumbersOf40000Pixels", HugeShirtNumbers(), "as image (40000 x 40000 pixels, over the limit"},
        BadInput{"TeamNameLeavingTheResources", Args("--pref Local=../x"), "Resources: refused name \"Teams/../x"},
        BadInput{"TeamNameAbsolutePath", Args("--pref Visit=/etc/passwd"), "Team file Teams//etc/passwd: "},
        BadInput{"TeamNameAnInteger", Args("--pref Local=i:3"),
                 "Store: \"Local\" holds an integer where a text is read"},
        BadInput{"TimeMatchAText", Args("--pref TimeMatch=five"),
                 "Store: \"TimeMatch\" holds a text where an integer is read; using the default 5",
                 "\"TimeMatch\": \"five\""},
        BadInput{"TimeMatchZero", Args("--pref TimeMatch=i:0"), "stored TimeMatch 0 is not a length; using 5"},
        BadInput{"TimeMatchNegative", Args("--pref TimeMatch=i:-3"), "stored TimeMatch -3 is not a length; using 5"},
        BadInput{"TimeMatchHuge", Args("--pref TimeMatch=i:2147483647"),
                 "stored TimeMatch 2147483647 is longer than a match in real time; using 90"},
        BadInput{"TotalCoinsAFloat", Args("--pref Total_Coins=f:2.5"), "", "\"Total_Coins\": 2.5"},
        BadInput{"DamagedStoreFile", StoreFileOf(Garbage()), "could not be read (file is not a database); kept it aside"},
        BadInput{"InputTimelineWithBadLines",
                 InputTimeline("0.5 key:X down\nsoon key:X up\n1 mouse:Left down\n2 axis:Horizontal fast\n"),
                 "moves.txt line 2: "}),
    [](const testing::TestParamInfo<BadInput>& param) { return std::string(param.param.name); });

// The UI library aborts on a font it cannot parse: a damaged one must be met by the built-in font.
TEST(WindowedGame, ADamagedFontIsReplacedByTheBuiltInOne) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  const fs::path dir = e2e::TempFolder("damaged-font");
  fs::copy(BRENVOLT_SOURCE_ASSETS, dir / "assets", fs::copy_options::recursive);
  const fs::path font = dir / "assets" / "Fonts" / "DejaVuSans.ttf";
  fs::resize_file(font, fs::file_size(font) / 3);
  const std::string args = "--width 640 --height 360 --seconds 1 --assets '" + (dir / "assets").string() +
                           "' --store '" + (dir / "store.db").string() + "'";
  EXPECT_EQ(e2e::RunGame(args, dir / "output.txt"), 0) << e2e::ReadFile(dir / "output.txt");
  EXPECT_NE(e2e::ReadFile(dir / "output.txt").find("gui: font DejaVuSans.ttf cannot be used"), std::string::npos)
      << e2e::ReadFile(dir / "output.txt");
  fs::remove_all(dir);
}

}  // namespace
