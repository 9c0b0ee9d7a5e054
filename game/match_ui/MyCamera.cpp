#include "game/match_ui/MyCamera.h"

#include "engine/core/GameObject.h"
#include "game/match/Ball.h"
#include "game/match/CoreGame.h"

namespace game {

using engine::Vector3;

void MyCamera::Start() {
  coreGame = gameObject().GetComponent<CoreGame>();
  Require("MyCamera", {{"Ball", Ball}, {"coreGame", coreGame}});
}

void MyCamera::LateUpdate() {
  if (!Follows()) return;
  KeepInsideLimits();
  hasOwner = Ball->owner != nullptr;
  target = hasOwner ? &Ball->owner->transform() : &Ball->transform();
  oldPos = transform().position();
  const Vector3 goal = target->position();
  const Vector3 position = engine::Lerp(oldPos, goal + targetOffsetPos, kPositionEase);
  const Vector3 look = engine::Lerp(oldTarget, goal, hasOwner ? kLookEaseOwned : kLookEaseFree);
  transform().SetPosition(position);
  transform().LookAt(look, engine::kVectorUp);
  oldTarget = look;
}

// The camera moves in open play and while the keeper gets the ball back; it stands still through
// the goal pause and the kick-off.
bool MyCamera::Follows() const {
  if (coreGame->state == CoreGame::InGameState::PLAYING) return true;
  return coreGame->state == CoreGame::InGameState::PREPARE_TO_KICK_OFF;
}

// Applied before the easing step, so the eased position may pass the limits by one frame's step.
void MyCamera::KeepInsideLimits() {
  Vector3 p = transform().position();
  if (p.x > kMaxX) p.x = kMaxX;
  p.z = engine::Clamp(p.z, kMinZ, kMaxZ);
  transform().SetPosition(p);
}

}  // namespace game
