/*
 * Plays training by filling the input frame and clicking panel buttons. Sample takes one branch a
 * frame: the objective panel, a win, a failure or play. In play, PlanFor chooses where to run and
 * whether to shoot, and Play turns that into stick and button input for the controls that are on.
 * The route leg and the spent pass are cleared only while the objective panel is on, so they last
 * until it shows again.
 */
#include "game/training/TrainingBot.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasSystem.h"
#include "game/match/Ball.h"
#include "game/match/CoreGame.h"
#include "game/match_ui/AutoplayBot.h"
#include "game/match_ui/Shoot.h"
#include "game/shared/Names.h"
#include "game/training/Training_Mode_Controller.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr int kTapFrames = 3;
// A waypoint counts as reached this close (units).
constexpr float kReached = 1.2f;
// Where the last exercise's shot is taken from and aimed: out of the keeper's reach, at the near
// corner.
constexpr Vector3 kShootingSpot{4.5f, 0, 21.5f};
constexpr Vector3 kNearCorner{1.8f, 0, 28};
// The route round the defender of the dribbling exercise, wide of its guard.
constexpr Vector3 kRoundDefender{8, 0, 4};
// Facing the aim this closely (degrees) lets the shot go.
constexpr float kAimTolerance = 4;

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

bool IsOn(const GameObject* control) { return control && control->activeInHierarchy(); }

// PlanFor passes the player's own position as the fallback, so without a zone object the run
// target is the spot the player is already on.
Vector3 ZoneCentre(const engine::Scene& scene, Vector3 fallback) {
  const GameObject* zone = scene.Find(names::kTargetZoneObject);
  return zone ? zone->transform().position() : fallback;
}

}  // namespace

void TrainingBot::PressAfterReading(const char* button) {
  engine::Engine* engine = engine::Engine::Current();
  GameObject* object = engine ? engine->scene().Find(button) : nullptr;
  if (!object) return;
  // The first sight of a button only starts the clock. Unscaled time is used because it keeps
  // counting while the game is frozen or slowed behind a panel.
  if (panel_ != object) {
    panel_ = object;
    panelSince_ = engine::Time::unscaledTime;
    return;
  }
  if (engine::Time::unscaledTime - panelSince_ < kReadSeconds) return;
  // Forgetting the panel means that, if the same button is still there next frame, a full reading
  // time passes before it is clicked again.
  panel_ = nullptr;
  if (auto* ui = engine->GetSystem<engine::CanvasSystem>()) ui->ClickByName(button);
}

void TrainingBot::Sample(engine::InputFrame& frame) {
  const Training_Mode_Controller* training = Training_Mode_Controller::instance;
  const Ball* ball = Ball::Instance;
  if (!training || !ball || !training->coreGame) return;
  if (IsOn(training->Objective_Panel)) {
    leg_ = 0;
    passed_ = false;
    PressAfterReading(names::kTrainingOkButton);
    return;
  }
  if (training->IsWon()) {
    PressAfterReading(names::kWinNextButton);
    return;
  }
  if (training->IsFailed()) {
    PressAfterReading(names::kFailRestartButton);
    return;
  }
  if (training->IsRunning() && ball->inputPlayer) Play(frame, *training, *ball, *ball->inputPlayer);
}

void TrainingBot::Play(engine::InputFrame& frame, const Training_Mode_Controller& training, const Ball& ball,
                       const GameObject& me) {
  const bool owns = ball.owner == &me;
  if (IsOn(training.Pass_button) && owns && !passed_) {
    passFrames_ = kTapFrames;
    passed_ = true;
  }
  // The countdown no longer depends on owning the ball, so the tap is completed after the ball has
  // left: from 3, the button is held for three sampled frames and then released.
  if (passFrames_ > 0) {
    --passFrames_;
    frame.buttons.emplace_back(kPassButton);
  }
  // The plan is made even when the stick is off, since the shoot button needs it and the call may
  // advance the leg.
  const Plan plan = PlanFor(Training_Mode_Controller::Exercise(), ball, *training.coreGame, me);
  if (IsOn(training.joystick)) {
    const engine::Vector2 stick = AutoplayBot::StickFor(plan.runTo - me.transform().position(), training.coreGame->transform());
    frame.axes.emplace_back("Horizontal", stick.x);
    frame.axes.emplace_back("Vertical", stick.y);
  }
  if (IsOn(training.Shoot_button)) Shoot(frame, plan.shoot, owns);
}

TrainingBot::Plan TrainingBot::PlanFor(int exercise, const Ball& ball, const CoreGame& core, const GameObject& me) {
  const Vector3 at = me.transform().position();
  Plan plan;
  // The leg is left as it is here, so once the ball is regained the route goes on from where it
  // stopped.
  if (ball.owner != &me) {  // first get the ball back
    plan.runTo = ball.transform().position();
    return plan;
  }
  const Vector3 zone = ZoneCentre(core.scene(), at);
  switch (exercise) {
    case 3:
      // The leg never steps back within the route, so drifting away from the waypoint does not
      // send the player back to it. Height is left out of the distance.
      if (leg_ == 0 && glm::length(Flat(kRoundDefender - at)) < kReached) leg_ = 1;
      plan.runTo = leg_ == 0 ? kRoundDefender : zone;
      return plan;
    case 4: plan.shoot = true; return plan;
    case 5: {
      if (leg_ == 0 && glm::length(Flat(kShootingSpot - at)) < kReached) leg_ = 1;
      if (leg_ == 0) {
        plan.runTo = kShootingSpot;
        return plan;
      }
      // A target one unit ahead towards the corner turns the player that way. From the shooting
      // spot the corner lies at {-2.7, 0, 6.5}, about 22.6 degrees off the z axis, so a player
      // facing straight along z must turn before the 4-degree test lets the shot start.
      plan.runTo = at + engine::Normalized(Flat(kNearCorner - at));
      plan.shoot = engine::Angle(Flat(me.transform().forward()), Flat(kNearCorner - at)) < kAimTolerance;
      return plan;
    }
    default: plan.runTo = zone; return plan;
  }
}

void TrainingBot::Shoot(engine::InputFrame& frame, bool wanted, bool owns) {
  // The wish to shoot and the ball are needed only to begin a charge. Once begun, it is held for
  // its full time even if the aim drifts or the ball is lost.
  if (!charging_ && wanted && owns) {
    charging_ = true;
    chargedSince_ = engine::Time::unscaledTime;
  }
  if (!charging_) return;
  if (engine::Time::unscaledTime - chargedSince_ >= kChargeSeconds) {
    charging_ = false;  // letting go takes the shot
    return;
  }
  frame.buttons.emplace_back(kShootButton);
}

}  // namespace game
