/*
 * Compares both scores with the goals already noted, late in each frame, and appends a record for
 * each new one.
 */
#include "game/core/MatchRecorder.h"

#include "game/core/CoreGame.h"
#include "game/match_ui/ScorerTimeHUD.h"

namespace game {

void MatchRecorder::LateUpdate() {
  if (!coreGame) return;
  Note(seenLocal_, coreGame->score_local, "home");
  Note(seenVisit_, coreGame->score_visiting, "away");
}

// A score going from 1 to 3 adds two records with the same clock text; a lower score adds none.
void MatchRecorder::Note(int& seen, int now, const char* side) {
  for (; seen < now; ++seen) goals_.push_back({side, clock ? clock->ClockText() : ""});
}

}  // namespace game
