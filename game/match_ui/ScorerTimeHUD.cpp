#include "game/match_ui/ScorerTimeHUD.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/match/CoreGame.h"
#include "game/shared/StoreKeys.h"

namespace game {
namespace {
// The match ends as the clock reaches 31:00; a fast clock (a short "TimeMatch") would otherwise
// step past it within one physics step and show 31:01.
constexpr float kFullTimeSeconds = 31 * 60;
// The longest match is one played in real time; a longer one would step the clock by less than a
// float can add, and it would stand still at 00:00.
constexpr int kMaxTimeMatch = 90;
}  // namespace

void ScorerTimeHUD::Start() {
  coreGame = scene().FindObjectOfType<CoreGame>();
  if (!Require("ScorerTimeHUD", {{"coreGame", coreGame}})) return;
  timeMatchOptions = engine::Store::GetInt(keys::TimeMatch, keys::kDefaultTimeMatch);
  // The length divides the clock rate: zero or less would stop time or run it backwards.
  if (timeMatchOptions <= 0) {
    engine::Log::Warning("Match clock: stored TimeMatch ", timeMatchOptions, " is not a length; using ",
                         keys::kDefaultTimeMatch);
    timeMatchOptions = keys::kDefaultTimeMatch;
  }
  if (timeMatchOptions > kMaxTimeMatch) {
    engine::Log::Warning("Match clock: stored TimeMatch ", timeMatchOptions,
                         " is longer than a match in real time; using ", kMaxTimeMatch);
    timeMatchOptions = kMaxTimeMatch;
  }
}

void ScorerTimeHUD::FixedUpdate() {
  if (coreGame->state == CoreGame::InGameState::PLAYING) {
    const float step = engine::Time::fixedDeltaTime * (90.0f / static_cast<float>(timeMatchOptions));
    if (timeMatch < kFullTimeSeconds) timeMatch = std::min(timeMatch + step, kFullTimeSeconds);
  }
  const int hundredths = static_cast<int>(timeMatch * 100);
  minutes = hundredths / 6000;
  seconds = (hundredths % 6000) / 100;
  ShowClock();
}

std::string ScorerTimeHUD::ClockText() const {
  // What "%02d:%02d" prints, for a fraction of a formatted print's cost (a new text every few steps).
  const auto twoDigits = [](int v) { return v >= 0 && v < 10 ? "0" + std::to_string(v) : std::to_string(v); };
  return twoDigits(minutes) + ":" + twoDigits(seconds);
}

void ScorerTimeHUD::ShowClock() {
  auto* text = gameObject().GetComponent<engine::Text>();
  if (!text) return;
  if (minutes == shownMinutes_ && seconds == shownSeconds_ && text->text == shown_) return;
  shownMinutes_ = minutes;
  shownSeconds_ = seconds;
  shown_ = ClockText();
  text->text = shown_;
}

}  // namespace game
