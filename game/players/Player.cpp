#include "game/players/Player.h"

namespace game {

Player::Player() = default;

void Player::Awake() {}
void Player::Start() {}
void Player::Update() {}
void Player::LateUpdate() {}
void Player::OnGUI() {}
void Player::OnCollisionEnter(const engine::Collision&) {}
void Player::OnCollisionStay(const engine::Collision&) {}
void Player::TurnControlPlayer(engine::Vector3) {}
void Player::SelectWalkOrPlay(float) {}
void Player::Reposo() {}
void Player::MoveInsideLimits(float) {}
void Player::PlayerComeBack() {}
void Player::_eventPass() {}
void Player::_eventShoot() {}
void Player::_eventTackle() {}

}  // namespace game
