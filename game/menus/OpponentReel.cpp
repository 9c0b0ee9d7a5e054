/*
 * Scrolls a strip in a loop whose speed slides from startSpeed to endSpeed over spinSeconds and
 * then holds.
 */
#include "game/menus/OpponentReel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace game {

void OpponentReel::Start() {
  Require("OpponentReel", {{"content", content}, {"a loop height", loopHeight > 0 ? this : nullptr}});
}

void OpponentReel::Update() {
  elapsed_ += engine::Time::deltaTime;
  const float t = std::min(1.0f, elapsed_ / spinSeconds);
  // The remainder wraps the offset: with a loop height of 300, 310 becomes 10.
  offset_ = std::fmod(offset_ + (startSpeed + (endSpeed - startSpeed) * t) * engine::Time::deltaTime, loopHeight);
  content->anchoredPosition.y = offset_;
}

}  // namespace game
