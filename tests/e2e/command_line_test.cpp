// The binary's answers to its command line: the help wherever it is asked for, and a refusal with
// exit status 2 that names what is allowed, before anything is opened.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/E2e.h"

namespace {

struct Answer {
  const char* args;
  int status;
  const char* says;
};

TEST(CommandLine, HelpAnywhereAndRefusalsWithTheirRange) {
  const auto dir = e2e::TempFolder("command-line");
  for (const Answer& c : {
           Answer{"--help", 0, "Training_Gameplay"},
           Answer{"--headless --autoplay --seconds 5 --help", 0, "gives up after 3600 s"},
           Answer{"--scene Nope", 2, "allowed: Splash, MainMenu,"},
           Answer{"--headless --scene Training_Gameplay --level 99 --until-end", 2,
                  "--level 99 is out of range: the training exercises are 1 to 5"},
           Answer{"--headless --scene Football_Match --level 11", 2, "the career levels are 1 to 10"},
           Answer{"--matches 0", 2, "allowed: 1 to 100000"},
       }) {
    const auto log = dir / "out.txt";
    EXPECT_EQ(e2e::RunGame(c.args, log), c.status) << c.args << "\n" << e2e::ReadFile(log);
    EXPECT_NE(e2e::ReadFile(log).find(c.says), std::string::npos) << c.args << "\n" << e2e::ReadFile(log);
  }
}

}  // namespace
