#pragma once
// The wall clock: today's date and time, for the rules that count hours and days (adverts, the
// reminder). The local one reads the system clock, or, from a start given on the command line,
// advances with the game's unscaled clock so that every date rule plays the same in every run.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class WallClock {
 public:
  using Utc = std::chrono::sys_seconds;      ///< a moment, in whole seconds of UTC
  using Local = std::chrono::local_seconds;  ///< the same moment as the device's clock face shows it

  virtual ~WallClock() = default;
  /// The current moment.
  virtual Utc Now() const = 0;
  /// The moment as local time, in the device's time zone at that moment (summer time included).
  virtual Local ToLocal(Utc moment) const = 0;
  /// The moment a local time names (in an hour the clocks skip or repeat, as the system settles it).
  virtual Utc FromLocal(Local time) const = 0;
  /// The current local time.
  Local LocalNow() const { return ToLocal(Now()); }

  /// The clock in use: the system clock until the app sets another.
  static WallClock& Get();
  /// Replaces the clock in use (null restores the system clock).
  static void Set(std::shared_ptr<WallClock> clock);
};

/// The system's clock and time zone.
class SystemWallClock : public WallClock {
 public:
  Utc Now() const override;
  Local ToLocal(Utc moment) const override;
  Utc FromLocal(Local time) const override;
};

/// Starts at a given moment when the unscaled game clock reads 0 and advances with it (headless,
/// by the fixed frame time a frame); local time is in the system's time zone.
class StartedWallClock : public SystemWallClock {
 public:
  explicit StartedWallClock(Utc start) : start_(start) {}
  Utc Now() const override;

 private:
  Utc start_;
};

/// A clock that tests set and move by hand, in a time zone a fixed offset from UTC.
class FakeWallClock : public WallClock {
 public:
  explicit FakeWallClock(Utc start, std::chrono::seconds utcOffset = {}) : now(start), offset(utcOffset) {}
  Utc Now() const override { return now; }
  Local ToLocal(Utc moment) const override { return Local(moment.time_since_epoch() + offset); }
  Utc FromLocal(Local time) const override { return Utc(time.time_since_epoch() - offset); }
  void Advance(std::chrono::seconds by) { now += by; }

  Utc now;
  std::chrono::seconds offset;
};

/// "2027-01-01T10:00:00Z".
std::string FormatUtc(WallClock::Utc moment);
/// Reads "YYYY-MM-DDTHH:MM:SSZ" (a valid calendar date, UTC only); nothing for anything else.
std::optional<WallClock::Utc> ParseUtc(std::string_view text);

}  // namespace platform
