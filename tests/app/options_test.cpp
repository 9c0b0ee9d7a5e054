// The command line: the bot's options reach the options the run is started with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace {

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
  EXPECT_EQ(error, "unknown option yes");
  EXPECT_NE(std::string(app::Usage()).find("[--bot-novice]"), std::string::npos);
}

}  // namespace
