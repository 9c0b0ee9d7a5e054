/*
 * Runs an endless shooting cycle as a routine, started only when the target and the ball are set.
 * Each round PlaceBall resets the ball, the kicker's clip plays, Kick launches the ball and the
 * flight is waited out. Update also writes the time scale each frame; SetTimeScale leaves it alone
 * while a training controller exists but is not running.
 */
#include "game/training/ShootTest.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/Ball.h"
#include "game/players/GoalKeeper.h"
#include "game/training/Training_Mode_Controller.h"

namespace game {

using engine::Vector3;

void ShootTest::Start() {
  if (!Require("ShootTest", {{"positionTarget", positionTarget}, {"Ball", Ball}})) return;
  StartRoutine(Shooting());
}

void ShootTest::Update() { SetTimeScale(scaleTime); }

void ShootTest::SetTimeScale(float scale) {
  const Training_Mode_Controller* training = Training_Mode_Controller::instance;
  if (training && !training->IsRunning()) return;
  engine::Time::timeScale = scale;
}

engine::Routine ShootTest::Shooting() {
  for (;;) {
    SetTimeScale(1);
    PlaceBall();
    co_await engine::Wait(kSetUpSeconds);
    if (auto* animation = player ? player->GetComponent<engine::Animation>() : nullptr) animation->Play("shoot");
    co_await engine::Wait(kWindUpSeconds);
    Kick();
    SetTimeScale(1);
    co_await engine::Wait(kFlightSeconds);
    // A kinematic body is not driven by its velocity, so the flag is cleared before the next
    // round's kick.
    if (engine::Rigidbody* body = Ball->body()) body->SetKinematic(false);
  }
}

void ShootTest::PlaceBall() {
  if (auto* animation = player ? player->GetComponent<engine::Animation>() : nullptr) animation->Play("rest");
  if (engine::Rigidbody* body = Ball->body()) {
    body->SetVelocity(Vector3(0));
    body->Sleep();
  }
  Ball->transform().SetPosition(transform().position());
  // With random off, the offset already held by the component is used for each shot.
  if (random) offset = {engine::Random::Range(-kOffsetX, kOffsetX), engine::Random::Range(0, kOffsetY), 0};
  Ball->owner = nullptr;
}

void ShootTest::Kick() {
  if (auto* source = player ? player->GetComponent<engine::AudioSource>() : nullptr) source->Play();
  if (goalKeeper) goalKeeper->transform().SetPosition(goalKeeper->initial_Position);
  const Vector3 direction = engine::Normalized(positionTarget->position() - transform().position());
  if (engine::Rigidbody* body = Ball->body()) {
    // The offset is added after normalising, so the speed varies a little: direction {0, 0, 1}
    // with offset {0.3, 0.4, 0} gives {6, 8, 20}, about 22.4 rather than 20.
    body->SetVelocity((direction + offset) * kShotSpeed);
    body->SetAngularVelocity({engine::Random::Range(-kSpin, kSpin), engine::Random::Range(-kSpin, kSpin),
                              engine::Random::Range(-kSpin, kSpin)});
  }
}

}  // namespace game
