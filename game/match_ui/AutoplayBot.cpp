#include "game/match_ui/AutoplayBot.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/match/Ball.h"
#include "game/match/CoreGame.h"
#include "game/match_ui/Shoot.h"
#include "game/players/GoalKeeper.h"
#include "game/players/Player.h"
#include "game/shared/Names.h"

namespace game {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// A tap lasts a few frames, as a finger does; actions are spaced like a person's.
constexpr int kTapFrames = 3;
constexpr float kPassPause = 1.0f;
constexpr float kShotPause = 1.5f;
constexpr float kTacklePause = 1.5f;
// An opponent this far ahead on the way to goal, and this close to the line, blocks it.
constexpr float kBlockAhead = 4;
constexpr float kBlockAside = 1.5f;
// Charge from 0.1 s up to 0.45 s, longer the farther the goal.
constexpr float kShortestCharge = 0.1f;
constexpr float kChargeSpread = 0.35f;
constexpr float kPitchHalfLength = 35;

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

Vector3 OpponentGoal(const CoreGame& core, const GameObject& me) {
  if (GameObject* keeper = core.GoalKeeper_Opponent) {
    const GoalKeeper* gk = keeper->GetComponent<GoalKeeper>();
    return gk ? gk->initial_Position : keeper->transform().position();
  }
  const Player* p = me.GetComponent<Player>();
  if (p && p->goalPosition) return p->goalPosition->position();
  return {0, 0, kPitchHalfLength};
}

bool AnyAhead(const std::vector<GameObject*>& list, const GameObject& me, Vector3 way, float reach, float aside) {
  const Vector3 from = me.transform().position();
  for (const GameObject* other : list) {
    if (!other || other == &me) continue;
    const Vector3 to = Flat(other->transform().position() - from);
    const float along = glm::dot(to, way);
    const float lateral = glm::length(to - along * way);
    if (along > 0 && along < reach && lateral < aside) return true;
  }
  return false;
}

}  // namespace

Vector2 AutoplayBot::StickFor(Vector3 direction, const engine::Transform& view) {
  const Vector3 d = Flat(direction);
  if (glm::length(d) < 1e-4f) return {0, 0};
  // The player runs along right × h + forward × v taken flat, so solve for h and v.
  const Vector3 r = Flat(view.right()), f = Flat(view.forward());
  const float det = r.x * f.z - r.z * f.x;
  Vector2 stick = std::abs(det) > 1e-4f ? Vector2((d.x * f.z - d.z * f.x) / det, (r.x * d.z - r.z * d.x) / det)
                                        : Vector2(glm::dot(d, r), glm::dot(d, f));
  return glm::length(stick) > 0 ? glm::normalize(stick) : stick;
}

void AutoplayBot::Sample(engine::InputFrame& frame) {
  const Ball* ball = Ball::Instance;
  const CoreGame* core = ball ? ball->coreGame : nullptr;
  GameObject* me = ball ? ball->inputPlayer : nullptr;
  if (!core || core->state != CoreGame::InGameState::PLAYING || !me || !me->CompareTag(names::kHomePlayerTag)) {
    LetGo();
    return;
  }
  const float dt = engine::Time::deltaTime;
  clock_ += dt;
  cooldown_ -= dt;
  const bool mine = ball->owner == me;
  if (charging_ && !mine) charging_ = false;  // lost the ball while charging: let the button go
  const Plan plan = mine ? Carry(*ball, *core, *me) : Chase(*ball, *me);
  Act(plan, *ball, *me, glm::length(Flat(OpponentGoal(*core, *me) - me->transform().position())));
  if (charging_) charged_ += dt;
  if (charging_ && charged_ >= chargeWanted_) {
    charging_ = false;  // the release lets the shot go
    cooldown_ = kShotPause;
  }
  Vector3 way = plan.runTo - me->transform().position();
  // The shot leaves along the carrier's run, so a stray is steered in while the shot charges.
  if (charging_) way = engine::AngleAxis(aimAngle_, engine::kVectorUp) * way;
  const Vector2 stick = StickFor(way, core->transform());
  engine::InputFrame decided;
  decided.axes.emplace_back("Horizontal", stick.x);
  decided.axes.emplace_back("Vertical", stick.y);
  AddButtons(decided);
  React(std::move(decided), frame);
}

void AutoplayBot::React(engine::InputFrame decided, engine::InputFrame& frame) {
  late_.emplace_back(clock_, std::move(decided));
  // The hands carry out the newest decision that is at least the reaction time old.
  const float seen = clock_ - skill_.reactionSeconds;
  while (late_.size() > 1 && late_[1].first <= seen) late_.pop_front();
  if (late_.front().first > seen) return;
  const engine::InputFrame& now = late_.front().second;
  frame.axes.insert(frame.axes.end(), now.axes.begin(), now.axes.end());
  frame.buttons.insert(frame.buttons.end(), now.buttons.begin(), now.buttons.end());
}

AutoplayBot::Plan AutoplayBot::Carry(const Ball& /*ball*/, const CoreGame& core, const GameObject& me) const {
  Plan plan;
  const Vector3 goal = OpponentGoal(core, me);
  plan.runTo = goal;
  if (charging_ || passFrames_ > 0 || cooldown_ > 0) return plan;
  const Vector3 way = engine::Normalized(Flat(goal - me.transform().position()));
  if (glm::length(Flat(goal - me.transform().position())) < kShootRange) {
    plan.charge = true;
    return plan;
  }
  // Pass only when a team-mate stands ahead to take it; otherwise keep running with the ball.
  const bool blocked = AnyAhead(core.oponents, me, way, kBlockAhead, kBlockAside);
  plan.pass = blocked && AnyAhead(core.players, me, way, 1000, 1000);
  return plan;
}

AutoplayBot::Plan AutoplayBot::Chase(const Ball& ball, const GameObject& me) const {
  Plan plan;
  plan.runTo = ball.owner ? ball.owner->transform().position() : ball.transform().position();
  const bool opponentHasIt = ball.owner && !ball.owner->CompareTag(names::kHomePlayerTag);
  const float reach = glm::length(Flat(plan.runTo - me.transform().position()));
  plan.pass = opponentHasIt && reach < kTackleReach && cooldown_ <= 0 && passFrames_ == 0;
  return plan;
}

void AutoplayBot::Act(const Plan& plan, const Ball& ball, const GameObject& me, float goalDistance) {
  if (plan.pass) {
    passFrames_ = kTapFrames;
    cooldown_ = ball.owner == &me ? kPassPause : kTacklePause;
  }
  if (plan.charge) {
    charging_ = true;
    charged_ = 0;
    const float share = engine::Clamp01(goalDistance / kShootRange);
    chargeWanted_ = kShortestCharge + kChargeSpread * share * engine::Random::Range(0.8f, 1.0f);
    // Only a bot that strays draws for it, so the default bot's matches keep their seeds.
    aimAngle_ = skill_.aimError > 0 ? engine::Random::Range(-skill_.aimError, skill_.aimError) : 0;
  }
}

void AutoplayBot::AddButtons(engine::InputFrame& frame) {
  if (passFrames_ > 0) {
    --passFrames_;
    frame.buttons.emplace_back(kPassButton);
  }
  if (charging_) frame.buttons.emplace_back(kShootButton);
}

void AutoplayBot::LetGo() {
  passFrames_ = 0;
  charging_ = false;
  late_.clear();
}

}  // namespace game
