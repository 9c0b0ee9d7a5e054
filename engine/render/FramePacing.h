#pragma once
// Frame pacing below the display's rate: how long to wait after presenting a frame so that frames
// come at most maxFrameRate a second.
#include <chrono>

namespace engine {

/// The wait before the next frame, given the time since the last one was presented; zero when
/// the rate is 0 (no limit) or the frame already took its share.
inline std::chrono::nanoseconds FramePause(int maxFrameRate, std::chrono::nanoseconds sinceLastFrame) {
  if (maxFrameRate <= 0) return std::chrono::nanoseconds(0);
  const std::chrono::nanoseconds period = std::chrono::nanoseconds(std::chrono::seconds(1)) / maxFrameRate;
  return sinceLastFrame < period ? period - sinceLastFrame : std::chrono::nanoseconds(0);
}

}  // namespace engine
