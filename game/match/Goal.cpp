/*
 * Turns a ball entering the goal's trigger into a score and the start of the goal sequence. The
 * trigger callback hands the ball and its velocity to one decision step, which drops entries that
 * do not count, credits a side by the defending keeper's tag, and sets the match state to
 * PRE_GOAL. Score, scoring flags and banners are shared through CoreGame, so Start requires that
 * reference first.
 */
#include "game/match/Goal.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/Ball.h"
#include "game/match/CoreGame.h"
#include "game/players/GoalKeeper.h"
#include "game/players/Player.h"
#include "game/shared/Counts.h"
#include "game/shared/Names.h"
#include "game/shared/StoreKeys.h"
#include "platform/BuildSettings.h"
#include "platform/leaderboard/Leaderboard.h"

namespace game {

void Goal::Awake() { DefineOperation("Disable_Goal_Img", [this] { Disable_Goal_Img(); }); }

void Goal::Start() {
  if (!Require("Goal", {{"ingame", ingame}})) return;
  Ball = scene().FindObjectOfType<game::Ball>();
  if (!goalKeeper) return;
  if (GoalKeeper* keeper = goalKeeper->GetComponent<GoalKeeper>()) keeper->goal = this;
}

void Goal::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag(names::kBallTag)) return;
  // Without a rigidbody the velocity is zero, so such a ball can count only when dribbled in.
  const engine::Rigidbody* body = other.attachedRigidbody();
  BallEntered(other.gameObject(), body ? body->velocity() : engine::Vector3(0));
}

void Goal::BallEntered(engine::GameObject& ballObject, engine::Vector3 velocity) {
  game::Ball* ball = ballObject.GetComponent<game::Ball>();
  // Measured in the goal's own axes, so one test serves goals facing either way: a local z of -2
  // passes, -0.3 or +2 does not.
  const bool inward = transform().InverseTransformDirection(velocity).z < -kMinInwardSpeed;
  const bool dribbled = ball && ball->owner && ball->owner->GetComponent<Player>();
  if (!inward && !dribbled) return;
  // The final whistle has gone: the score the match ended with is the one stored and shown.
  if (ingame->WhistleHasGone()) return;
  // Must come after the dribble test, which reads the owner.
  if (ball) ball->owner = nullptr;

  const bool duringPause = ingame->state == CoreGame::InGameState::GOAL;
  if (goalKeeper && !duringPause) {
    // The tag names the defender, so the other side gets the point. With neither tag nobody
    // scores, yet the sequence below still starts.
    if (goalKeeper->CompareTag(names::kAwayKeeperTag)) ScoreForHome();
    if (goalKeeper->CompareTag(names::kHomeKeeperTag)) ScoreForAway();
  }
  // Also a ball back in the net during the pause restarts the celebration.
  engine::GameObject* camera = scene().FindWithTag(names::kMainCameraTag);
  if (CoreGame* controller = camera ? camera->GetComponent<CoreGame>() : nullptr) {
    controller->timeToChangeState = 0;
    controller->state = CoreGame::InGameState::PRE_GOAL;
  }
}

void Goal::ScoreForHome() {
  ++ingame->score_local;
  ingame->scoredbylocal = true;
  ingame->scoredbyvisiting = false;
  PlayGoalSound();
  ShowBanner(ingame->User_Goal_Img);
  // Only home goals raise the stored count and reach the leaderboard; a failed post is just
  // logged.
  platform::Leaderboard::Get().ReportScore(
      AddToCount(keys::Goals, 1), platform::kGoalsLeaderboardId,
      [](bool success) { engine::Log::Info(success ? "Score post Success" : "Score post Failed"); });
}

void Goal::ScoreForAway() {
  ++ingame->score_visiting;
  ingame->scoredbylocal = false;
  ingame->scoredbyvisiting = true;
  ShowBanner(ingame->Opponent_Goal_Img);
  PlayGoalSound();
}

void Goal::ShowBanner(engine::GameObject* banner) {
  SetActiveIfSet(banner, true);
  // The text must match the operation name registered in Awake.
  Invoke("Disable_Goal_Img", 2);
}

void Goal::Disable_Goal_Img() {
  SetActiveIfSet(ingame->User_Goal_Img, false);
  SetActiveIfSet(ingame->Opponent_Goal_Img, false);
}

void Goal::PlayGoalSound() {
  if (auto* source = gameObject().GetComponent<engine::AudioSource>()) source->Play();
}

}  // namespace game
