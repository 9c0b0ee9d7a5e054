/*
 * Gives the current time from the replaceable source when one is set, otherwise from the system
 * clock.
 */
#include "game/ads/UtcClock.h"

#include <chrono>

namespace game {

double UtcClock::Now() {
  if (source) return source();
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace game
