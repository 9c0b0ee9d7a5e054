/*
 * Builds match statistics by comparing each frame's score and ball owner with those last seen.
 * Goals are noted first, whatever the state, so one that ends open play is still recorded. Ball
 * tracking runs only during PLAYING: a kick stays pending until the next owner settles it, or
 * until play stops and clears it.
 */
#include "game/match/MatchRecorder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/match/Ball.h"
#include "game/match/CoreGame.h"
#include "game/match_ui/ScorerTimeHUD.h"
#include "game/players/GoalKeeper.h"
#include "game/players/Player.h"
#include "game/shared/Names.h"

namespace game {

void MatchRecorder::Start() { Require("MatchRecorder", {{"coreGame", coreGame}}); }

void MatchRecorder::LateUpdate() {
  NoteGoals(seenLocal_, coreGame->score_local, "home");
  NoteGoals(seenVisit_, coreGame->score_visiting, "away");
  if (coreGame->state == CoreGame::InGameState::PLAYING && !coreGame->end) {
    NoteBall();
  } else {
    lastKick_ = Kick::None;  // a goal or the end settles the last kick: the restart's ball is no save
  }
}

double MatchRecorder::HomePossession() const {
  // For example, 30 s at home and 10 s away give 0.75.
  const double total = sides_[0].secondsOnBall + sides_[1].secondsOnBall;
  return total > 0 ? sides_[0].secondsOnBall / total : 0.5;
}

void MatchRecorder::NoteGoals(int& seen, int now, const char* side) {
  // Catches up one record per goal: a score going from 1 to 3 adds two with the same clock text.
  // Without a clock the text is empty.
  for (; seen < now; ++seen) goals_.push_back({side, clock ? clock->ClockText() : ""});
}

// A kick shows as the ball leaving a player that is passing or shooting; whoever takes the ball
// next settles whether a pass arrived or a shot was saved.
void MatchRecorder::NoteBall() {
  const Ball* ball = Ball::Instance;
  if (!ball) return;
  engine::GameObject* owner = ball->owner;
  if (owner != lastOwner_) {
    const Player* kicker = lastOwner_ ? lastOwner_->GetComponent<Player>() : nullptr;
    if (!owner && kicker && kicker->state == Player_State::PASSING) lastKick_ = Kick::Pass;
    if (!owner && kicker && kicker->state == Player_State::SHOOTING) lastKick_ = Kick::Shot;
    // A kick needs a frame with the ball free. If it passes straight from one owner to another, no
    // pass or shot is counted.
    if (!owner && kicker && lastKick_ != Kick::None) {
      kickSide_ = SideOf(*lastOwner_);
      SideStats& side = sides_[kickSide_];
      ++(lastKick_ == Kick::Pass ? side.passes : side.shots);
    }
    if (owner) NoteNewOwner(*owner);
    lastOwner_ = owner;
  }
  // Time counts only for owners with a Player component.
  if (owner && owner->GetComponent<Player>()) {
    if (const int side = SideOf(*owner); side >= 0) sides_[side].secondsOnBall += engine::Time::deltaTime;
  }
}

void MatchRecorder::NoteNewOwner(engine::GameObject& owner) {
  const int side = SideOf(owner);
  const bool keeper = owner.GetComponent<GoalKeeper>() != nullptr;
  // A pass collected by the side's own keeper stays incomplete.
  if (lastKick_ == Kick::Pass && side == kickSide_ && !keeper) ++sides_[kickSide_].passesCompleted;
  // The save goes to the keeper's side: a home shot (side 0) held by the away keeper raises
  // sides_[1].saves.
  if (lastKick_ == Kick::Shot && keeper && side >= 0 && side != kickSide_) ++sides_[side].saves;
  // Cleared whoever took the ball, so one kick is settled only once.
  lastKick_ = Kick::None;
}

int MatchRecorder::SideOf(const engine::GameObject& object) {
  if (object.CompareTag(names::kHomePlayerTag) || object.CompareTag(names::kHomeKeeperTag)) return 0;
  if (object.CompareTag(names::kAwayPlayerTag) || object.CompareTag(names::kAwayKeeperTag)) return 1;
  return -1;
}

}  // namespace game
