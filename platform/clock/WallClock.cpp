/*
 * Supplies the date and time through one shared clock that can be swapped, and converts moments to
 * and from local time and text. The started clock replaces only the reading of the current moment
 * and inherits the system's time zone conversions. Moments are whole seconds, and fractions are
 * rounded down.
 */
#include "platform/clock/WallClock.h"

#include <charconv>
#include <cstdio>
#include <ctime>

#include "engine/core/Time.h"

namespace platform {
namespace {

using std::chrono::seconds;

std::shared_ptr<WallClock>& Current() {
  static std::shared_ptr<WallClock> clock = std::make_shared<SystemWallClock>();
  return clock;
}

// Reads exactly `digits` decimal digits at text[at]; false when they are not all digits.
bool ReadNumber(std::string_view text, size_t at, size_t digits, int& out) {
  if (at + digits > text.size()) return false;
  const char* first = text.data() + at;
  // from_chars stops at the first character that is no digit, so 1a ends early and fails the end
  // check. It does accept a minus sign, so -001 would pass as four digits without the test of the
  // first character.
  const auto [end, error] = std::from_chars(first, first + digits, out);
  return error == std::errc() && end == first + digits && *first != '-' && *first != '+';
}

}  // namespace

WallClock& WallClock::Get() { return *Current(); }

void WallClock::Set(std::shared_ptr<WallClock> clock) {
  Current() = clock ? std::move(clock) : std::make_shared<SystemWallClock>();
}

WallClock::Utc SystemWallClock::Now() const { return std::chrono::floor<seconds>(std::chrono::system_clock::now()); }

WallClock::Local SystemWallClock::ToLocal(Utc moment) const {
  const std::time_t t = moment.time_since_epoch().count();
  std::tm fields{};
  if (!localtime_r(&t, &fields)) return Local(moment.time_since_epoch());
  // tm_gmtoff is the seconds east of UTC at that very moment, summer time included: with 3600,
  // 10:00:00 UTC becomes 11:00:00.
  return Local(moment.time_since_epoch() + seconds(fields.tm_gmtoff));
}

WallClock::Utc SystemWallClock::FromLocal(Local time) const {
  const auto day = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss clock(time - day);
  std::tm fields{};
  // tm counts years from 1900 and months from 0, so January 2027 is 127 and 0.
  fields.tm_year = static_cast<int>(date.year()) - 1900;
  fields.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
  fields.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
  fields.tm_hour = static_cast<int>(clock.hours().count());
  fields.tm_min = static_cast<int>(clock.minutes().count());
  fields.tm_sec = static_cast<int>(clock.seconds().count());
  fields.tm_isdst = -1;  // the system knows whether summer time applies then
  return Utc(seconds(std::mktime(&fields)));
}

WallClock::Utc StartedWallClock::Now() const {
  // A start of 10:00:00 and 2.9 seconds of game time give 10:00:02.
  return start_ + std::chrono::floor<seconds>(std::chrono::duration<double>(engine::Time::unscaledTime));
}

std::string FormatUtc(WallClock::Utc moment) {
  // Rounding down keeps the time of day from going negative before 1970: one second before the
  // epoch is 23:59:59 on 1969-12-31.
  const auto day = std::chrono::floor<std::chrono::days>(moment);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss clock(moment - day);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return text;
}

std::optional<WallClock::Utc> ParseUtc(std::string_view text) {
  // YYYY-MM-DDTHH:MM:SSZ: the separators at fixed places, digits everywhere else.
  constexpr std::string_view kShape = "0000-00-00T00:00:00Z";
  if (text.size() != kShape.size()) return std::nullopt;
  for (size_t i = 0; i < kShape.size(); ++i) {
    // A 0 in the shape marks a digit's place, which ReadNumber checks later.
    if (kShape[i] != '0' && text[i] != kShape[i]) return std::nullopt;
  }
  int year, month, day, hour, minute, second;
  if (!ReadNumber(text, 0, 4, year) || !ReadNumber(text, 5, 2, month) || !ReadNumber(text, 8, 2, day) ||
      !ReadNumber(text, 11, 2, hour) || !ReadNumber(text, 14, 2, minute) || !ReadNumber(text, 17, 2, second)) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // The shape lets 2027-02-29 and 24:00:00 through, so the calendar and the ranges are checked
  // here; a leap second written as 60 is refused.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) + seconds(second);
}

}  // namespace platform
