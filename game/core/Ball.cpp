/*
 * Registers the ball as the live instance on waking; its frame, physics, contact and training
 * methods have empty bodies.
 */
#include "game/core/Ball.h"

namespace game {

Ball::Ball() = default;

void Ball::Awake() { MakeLive(this); }
void Ball::Start() {}
void Ball::Update() {}
void Ball::FixedUpdate() {}
void Ball::LateUpdate() {}
void Ball::OnCollisionEnter(const engine::Collision&) {}
void Ball::Level_win_for_Level_2_Training_Mode() {}
void Ball::Level_Failed_Training_Mode() {}
void Ball::SetAllPlayersBall() {}

}  // namespace game
