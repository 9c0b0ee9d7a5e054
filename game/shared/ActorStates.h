#pragma once
// The roles and states that the match controller, the ball, the players and the keepers write into
// each other. The numbers are stable: states that nothing enters keep theirs.
#include <cstdint>

namespace game {

enum class TypePlayer : int32_t { DEFENDER = 0, MIDDLER = 1, ATTACKER = 2 };

enum class Player_State : int32_t {
  PREPARE_TO_KICK_OFF = 0,
  KICK_OFFER = 1,
  RESTING = 2,
  GO_ORIGIN = 3,
  CONTROLLING = 4,
  PASSING = 5,
  SHOOTING = 6,
  MOVE_AUTOMATIC = 7,
  ONE_STEP_BACK = 8,
  STOLE_BALL = 9,
  OPONENT_ATTACK = 10,
  PICK_BALL = 11,
  CHANGE_DIRECTION = 12,
  SAQUE_BANDA = 13,
  SAQUE_CORNER = 14,
  TACKLE = 15,
  WAITING_FOR_PASS = 16,
  CELEBRATION = 17,
  SAD = 18,
};

enum class GoalKeeper_State : int32_t {
  RESTING = 0,
  GO_ORIGIN_GOALKEEPER = 1,
  STOLE_BALL = 2,
  GET_BALL = 3,
  GET_BALL_DOWN = 4,
  GET_BALL_UP = 5,
  UP_WITH_BALL = 6,
  PASS_HAND = 7,
  SAQUE_PUERTA = 8,
  JUMP_LEFT = 9,
  JUMP_RIGHT = 10,
  JUMP_LEFT_RASO = 11,
  JUMP_RIGHT_RASO = 12,
};

}  // namespace game
