#pragma once
// The wall clock the adverts' date rules read: UTC seconds since 1970.
#include <functional>

namespace game {

struct UtcClock {
  /// Replaces the system clock (tests); empty: the system clock.
  static inline std::function<double()> source;
  /// Now, in UTC seconds since 1970.
  static double Now();
};

}  // namespace game
