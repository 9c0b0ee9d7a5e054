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

TEST(OptionsTest, ClockTakesAMomentInUtc) {
  std::string error;
  const auto set = app::ParseOptions({"--clock", "2027-01-01T10:00:00Z"}, error);
  ASSERT_TRUE(set) << error;
  ASSERT_TRUE(set->clock);
  EXPECT_EQ(platform::FormatUtc(*set->clock), "2027-01-01T10:00:00Z");
  EXPECT_FALSE(app::ParseOptions({}, error)->clock);

  EXPECT_FALSE(app::ParseOptions({"--clock", "2027-01-01T10:00:00+02:00"}, error));
  EXPECT_EQ(error, "bad value for --clock: 2027-01-01T10:00:00+02:00");
  EXPECT_NE(std::string(app::Usage()).find("[--clock "), std::string::npos);
}

}  // namespace
