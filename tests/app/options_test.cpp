// The command line: what it accepts, what it refuses and says, and the help that lists it all.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/store/DataFolder.h"

namespace {

using Args = std::vector<std::string>;

// ParseOptions hands back an optional: empty means refused, with the reason left in error, so each
// success is asserted before the result is dereferenced.
TEST(OptionsTest, BotNoviceIsAFlagTheUsageNames) {
  std::string error;
  const auto plain = app::ParseOptions({"--autoplay"}, error);
  ASSERT_TRUE(plain) << error;
  EXPECT_FALSE(plain->botNovice);

  const auto novice = app::ParseOptions({"--autoplay", "--bot-novice", "--bot-route", "career"}, error);
  ASSERT_TRUE(novice) << error;
  EXPECT_TRUE(novice->botNovice);
  EXPECT_EQ(novice->botRoute, "career");

  // A flag takes no value: what follows it is read as the next option.
  EXPECT_FALSE(app::ParseOptions({"--bot-novice", "yes"}, error));
  // rfind with position 0 can match only at the start, so this checks that the message begins with
  // these words.
  EXPECT_EQ(error.rfind("unknown option yes", 0), 0u) << error;
  EXPECT_NE(std::string(app::Usage()).find("[--bot-novice]"), std::string::npos);
}

// The last row puts an unknown option before -h and must still parse, although RefusedTest expects
// --bogus alone to be turned down.
TEST(OptionsTest, HelpAnywhereWinsOverEverythingElse) {
  for (const Args& args : {Args{"--help"}, Args{"-h"}, Args{"--headless", "--seconds", "5", "--help"},
                           Args{"--seconds", "5", "--until-end", "--help"}, Args{"--bogus", "-h"}}) {
    std::string error;
    const auto options = app::ParseOptions(args, error);
    ASSERT_TRUE(options) << args.back() << ": " << error;
    EXPECT_TRUE(options->help);
  }
}

// Every option of the synopsis has a line of its own in the help, and the help says what a
// newcomer cannot guess: the scenes, the headless limits and where the store and log live.
TEST(OptionsTest, HelpExplainsEveryOptionOfTheSynopsis) {
  const std::string usage = app::Usage();
  const std::string help = app::Help();
  // Matches long options only; a short form such as -h is not picked up.
  const std::regex option("--[a-z-]+");
  int options = 0;
  for (auto it = std::sregex_iterator(usage.begin(), usage.end(), option); it != std::sregex_iterator(); ++it) {
    ++options;
    // The newline and two spaces tie the match to the start of a help line, and the trailing space
    // stops one option from passing on the line of a longer one that begins with the same letters.
    const std::string line = "\n  " + it->str() + " ";
    const size_t at = help.find(line);
    ASSERT_NE(at, std::string::npos) << it->str() << " has no line in\n" << help;
    // at is the newline before the entry, so the text starts at at + 1. With at 10 and the next
    // newline at 50 the length is 39. On a last line without a newline the length comes out huge
    // and substr cuts it at the end of the string.
    const std::string text = help.substr(at + 1, help.find('\n', at + 1) - at - 1);
    EXPECT_NE(text.find("default: "), std::string::npos) << text;
  }
  // Guards against an empty pass: if the pattern found nothing in the usage, the loop above would
  // check nothing. An option named twice counts twice.
  EXPECT_GT(options, 20);
  for (const char* expected : {"Splash", "MainMenu", "Career_Mode", "SelectTeams", "Football_Match",
                               "Training_Gameplay", "Preview", "stops after 10 s", "gives up after 3600 s"}) {
    EXPECT_NE(help.find(expected), std::string::npos) << expected << " missing from\n" << help;
  }
  // The folder is asked for at run time, so the help has to show the path that holds in this
  // environment.
  EXPECT_NE(help.find(engine::DataFolder()), std::string::npos) << help;
}

struct Refused {
  Args args;
  const char* says;  ///< the error must carry this: what is allowed
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Refused.
// It makes a failing case show its command line.
void PrintTo(const Refused& c, std::ostream* out) {
  for (const std::string& arg : c.args) *out << arg << ' ';
}

class RefusedTest : public testing::TestWithParam<Refused> {};

TEST_P(RefusedTest, TheErrorNamesWhatIsAllowed) {
  std::string error;
  EXPECT_FALSE(app::ParseOptions(GetParam().args, error));
  EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

// Numeric cases sit at or beyond the edges of their ranges. Level 6 would do for a career but not
// for training, and it is refused even when --level comes before --scene, so the range can be
// settled only once the scene is known. A missing value for --seed must give the same range as a
// bad one.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, RefusedTest,
    testing::Values(
        Refused{{"--scene", "Nope"},
                "Splash, MainMenu, Career_Mode, SelectTeams, Football_Match, Training_Gameplay, Preview, Demo"},
        Refused{{"--matches", "0"}, "1 to 100000"}, Refused{{"--matches", "100001"}, "1 to 100000"},
        Refused{{"--width", "10"}, "64 to 16384"}, Refused{{"--height", "99999"}, "64 to 16384"},
        Refused{{"--seed", "-1"}, "0 to 18446744073709551615"}, Refused{{"--seed"}, "0 to 18446744073709551615"},
        Refused{{"--bot-route", "fast"}, "quick, career or training"},
        Refused{{"--scene", "Training_Gameplay", "--level", "99"}, "training exercises are 1 to 5"},
        Refused{{"--level", "6", "--scene", "Training_Gameplay"}, "training exercises are 1 to 5"},
        Refused{{"--scene", "Training_Gameplay", "--level", "0"}, "training exercises are 1 to 5"},
        Refused{{"--scene", "Football_Match", "--level", "11"}, "career levels are 1 to 10"},
        Refused{{"--level", "-3"}, "career levels are 1 to 10"},
        Refused{{"--level", "two"}, "career 1 to 10, training 1 to 5"}, Refused{{"--seconds", "-1"}, "0 or more"},
        Refused{{"--bogus"}, "--help"}));

// An empty level means that none was given and the scene sets no default.
struct LevelCase {
  Args args;
  std::optional<int> level;
};

TEST(OptionsTest, ALevelInRangeIsKeptAndTrainingStartsAtTheFirstExercise) {
  for (const LevelCase& c :
       {LevelCase{{"--scene", "Training_Gameplay"}, 1}, LevelCase{{"--scene", "Training_Gameplay", "--level", "5"}, 5},
        LevelCase{{"--scene", "Football_Match", "--level", "10"}, 10}, LevelCase{{"--level", "1"}, 1},
        LevelCase{{"--scene", "Football_Match"}, std::nullopt}}) {
    std::string error;
    const auto options = app::ParseOptions(c.args, error);
    ASSERT_TRUE(options) << error;
    // args[1] is the value of the first option and labels the failure, so each row needs at least
    // two arguments.
    EXPECT_EQ(options->level, c.level) << c.args[1];
  }
}

// tools/play.sh puts its defaults first so that the user's own, after them, win.
TEST(OptionsTest, ALaterOptionWinsOverAnEarlierOne) {
  std::string error;
  const auto options = app::ParseOptions(
      {"--seed", "1", "--bot-route", "quick", "--width", "800", "--seed", "7", "--bot-route", "training"}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->seed, 7u);
  EXPECT_EQ(options->botRoute, "training");
  // Given once, between the repeated options, the width must survive them.
  EXPECT_EQ(options->width, 800);
}

}  // namespace
