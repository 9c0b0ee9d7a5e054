#include "game/training/Training_Ball_Return.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/Ball.h"
#include "game/players/GoalKeeper.h"
#include "game/players/Player.h"
#include "game/training/Training_Mode_Controller.h"

namespace game {

void Training_Ball_Return::Start() {
  if (!Require("Training_Ball_Return", {{"Ball", Ball}, {"kicker", kicker}})) return;
  spot_ = kicker->transform().position();
  facing_ = kicker->transform().rotation();
}

void Training_Ball_Return::Update() {
  const Training_Mode_Controller* training = Training_Mode_Controller::instance;
  // Ready means the kicker can shoot: a ball rolling back to its feet after a miss is taken, but
  // the kicker no longer steers once its shot is over.
  const bool ready = Ball->owner == &kicker->gameObject() && kicker->state == Player_State::CONTROLLING;
  if (!training || !training->IsRunning() || ready) {
    loose_ = 0;
    return;
  }
  loose_ += engine::Time::deltaTime;
  if (loose_ >= kLooseSeconds) GiveBack();
}

void Training_Ball_Return::GiveBack() {
  loose_ = 0;
  kicker->transform().SetPositionAndRotation(spot_, facing_);
  kicker->initialPosition = spot_;
  kicker->currentAcceleration = 0;
  kicker->SetState(Player_State::CONTROLLING);
  if (engine::Rigidbody* body = Ball->body()) {
    body->SetKinematic(false);
    body->SetVelocity(engine::Vector3(0));
    body->SetAngularVelocity(engine::Vector3(0));
  }
  const auto* sphere = Ball->gameObject().GetComponent<engine::SphereCollider>();
  const float lift = sphere ? sphere->radius() : 0;
  Ball->transform().SetPosition(spot_ + kicker->transform().forward() * kCarryDistance + engine::Vector3(0, lift, 0));
  Ball->owner = &kicker->gameObject();
  if (keeper) {
    keeper->transform().SetPosition(keeper->initial_Position);
    keeper->state = GoalKeeper_State::RESTING;
  }
}

}  // namespace game
