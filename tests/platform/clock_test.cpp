// The wall clock: its text form, a start that advances with the unscaled game clock, and local
// time across a change to summer time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/core/Time.h"
#include "platform/clock/WallClock.h"

namespace {

using namespace std::chrono_literals;
using platform::WallClock;

TEST(WallClockText, ReadsWhatItWritesAndRefusesAnythingElse) {
  const auto moment = platform::ParseUtc("2027-01-01T10:00:00Z");
  ASSERT_TRUE(moment);
  EXPECT_EQ(moment->time_since_epoch(), 1798797600s);
  EXPECT_EQ(platform::FormatUtc(*moment), "2027-01-01T10:00:00Z");
  EXPECT_EQ(platform::FormatUtc(*platform::ParseUtc("2028-02-29T23:59:59Z")), "2028-02-29T23:59:59Z");

  for (const char* bad :
       {"", "2027-01-01", "2027-01-01T10:00:00", "2027-01-01T10:00:00+01:00", "2027-02-29T10:00:00Z",
        "2027-13-01T10:00:00Z", "2027-01-01T24:00:00Z", "2027-01-01T10:60:00Z", "2027-01-01 10:00:00Z",
        "2027-01-01T1a:00:00Z", "+027-01-01T10:00:00Z", "2027-01-01T10:00:00Zx"}) {
    EXPECT_FALSE(platform::ParseUtc(bad)) << bad;
  }
}

TEST(WallClockStarted, AdvancesWithTheUnscaledGameClockOnly) {
  engine::Time::Reset();
  const WallClock::Utc start = *platform::ParseUtc("2027-01-01T10:00:00Z");
  platform::StartedWallClock clock(start);
  EXPECT_EQ(clock.Now(), start);
  engine::Time::unscaledTime = 3600.5;
  engine::Time::time = 10;  // a paused game's clock does not hold the date back
  EXPECT_EQ(platform::FormatUtc(clock.Now()), "2027-01-01T11:00:00Z");
  engine::Time::Reset();
}

TEST(WallClockGlobal, IsTheSystemClockUntilOneIsSet) {
  const auto before = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  EXPECT_GE(WallClock::Get().Now(), before);
  auto fake = std::make_shared<platform::FakeWallClock>(*platform::ParseUtc("2027-01-01T10:00:00Z"), 2h);
  WallClock::Set(fake);
  fake->Advance(90min);
  EXPECT_EQ(platform::FormatUtc(WallClock::Get().Now()), "2027-01-01T11:30:00Z");
  EXPECT_EQ(WallClock::Get().LocalNow().time_since_epoch(), WallClock::Get().Now().time_since_epoch() + 2h);
  WallClock::Set(nullptr);
  EXPECT_GE(WallClock::Get().Now(), before);
}

// Two days of local time from the evening before the clocks go forward are 47 hours.
TEST(WallClockSystem, LocalTimeFollowsTheTimeZoneAcrossSummerTime) {
  const char* previous = std::getenv("TZ");
  const std::string saved = previous ? previous : "";
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  platform::SystemWallClock clock;
  const WallClock::Utc before = *platform::ParseUtc("2027-03-27T20:00:00Z");  // 21:00 in winter time
  const WallClock::Local local = clock.ToLocal(before);
  EXPECT_EQ(local.time_since_epoch() - before.time_since_epoch(), 1h);
  EXPECT_EQ(clock.FromLocal(local), before);
  EXPECT_EQ(platform::FormatUtc(clock.FromLocal(local + 48h)), "2027-03-29T19:00:00Z");
  if (previous) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace
