#include "game/match_ui/ScorerTimeHUD.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/core/CoreGame.h"

namespace game {

void ScorerTimeHUD::Start() {
  coreGame = scene().FindObjectOfType<CoreGame>();
  timeMatchOptions = engine::Store::GetInt("TimeMatch", kDefaultTimeMatch);
  // The length divides the clock rate: zero or less would stop time or run it backwards.
  if (timeMatchOptions <= 0) {
    engine::Log::Warning("Match clock: stored TimeMatch ", timeMatchOptions, " is not a length; using ",
                         kDefaultTimeMatch);
    timeMatchOptions = kDefaultTimeMatch;
  }
}

void ScorerTimeHUD::FixedUpdate() {
  if (coreGame && coreGame->state == CoreGame::InGameState::PLAYING) {
    timeMatch += engine::Time::fixedDeltaTime * (90.0f / static_cast<float>(timeMatchOptions));
  }
  const int hundredths = static_cast<int>(timeMatch * 100);
  minutes = hundredths / 6000;
  seconds = (hundredths % 6000) / 100;
  ShowClock();
}

std::string ScorerTimeHUD::ClockText() const {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
  return text;
}

void ScorerTimeHUD::ShowClock() {
  if (auto* text = gameObject().GetComponent<engine::Text>()) text->text = ClockText();
}

}  // namespace game
