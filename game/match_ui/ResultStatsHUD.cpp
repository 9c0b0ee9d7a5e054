#include "game/match_ui/ResultStatsHUD.h"

#include <cmath>

#include "engine/ui/Text.h"
#include "game/match/CoreGame.h"
#include "game/match/MatchRecorder.h"
#include "game/match_ui/FullTimeHUD.h"

namespace game {
namespace {

void Show(engine::Text* text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace

void ResultStatsHUD::OnEnable() {
  if (coreGame) {
    Show(score, FullTimeHUD::ScoreLine(coreGame->score_local, coreGame->score_visiting));
    // A draw shows the lose panel; it should not call itself a defeat.
    if (coreGame->score_local == coreGame->score_visiting) Show(title, "DRAW");
  }
  if (!recorder) return;
  Show(homeShots, std::to_string(recorder->home().shots));
  Show(awayShots, std::to_string(recorder->away().shots));
  // The two shares are rounded from one figure, so they always add up to 100%.
  const double home = std::round(recorder->HomePossession() * 100) / 100;
  Show(homePossession, Percent(home));
  Show(awayPossession, Percent(1 - home));
}

std::string ResultStatsHUD::Percent(double share) {
  return std::to_string(static_cast<int>(std::lround(share * 100))) + "%";
}

}  // namespace game
