/*
 * Puts the run's clocks and settings back to their starting values, leaving frameSerial alone.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Reset() {
  deltaTime = 0;
  unscaledDeltaTime = 0;
  fixedDeltaTime = 0.02f;
  maxDeltaTime = 1.0f / 3.0f;
  timeScale = 1;
  time = 0;
  unscaledTime = 0;
  frameCount = 0;
  inFixedStep = false;
}

}  // namespace engine
