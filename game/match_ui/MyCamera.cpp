#include "game/match_ui/MyCamera.h"

#include <algorithm>
#include <cmath>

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
  hasOwner = Ball->owner != nullptr;
  target = hasOwner ? &Ball->owner->transform() : &Ball->transform();
  oldPos = transform().position();
  Vector3 focus = target->position();
  focus.x = engine::Clamp(focus.x, -kFocusHalfWidth, kFocusHalfWidth);
  focus.z = engine::Clamp(focus.z, -kFocusHalfLength, kFocusHalfLength);
  transform().SetPosition(engine::Lerp(oldPos, focus + targetOffsetPos, kPositionEase));
  // The view's turn follows from the offset alone: worked out again only for a new offset.
  if (targetOffsetPos != viewFrom_ || !viewKnown_) {
    viewFrom_ = targetOffsetPos;
    view_ = engine::LookRotation(-targetOffsetPos, engine::kVectorUp);
    viewKnown_ = true;
  }
  transform().SetRotation(view_);
  NoteHeading();
}

float MyCamera::Heading() const { return HeadingOf(transform().rotation()); }

float MyCamera::HeadingOf(engine::Quaternion turn) {
  const Vector3 f = turn * engine::kVectorForward;
  return glm::degrees(std::atan2(f.x, f.z));
}

float MyCamera::headingMin() const { return headingNoted_ ? headingMin_ : Heading(); }
float MyCamera::headingMax() const { return headingNoted_ ? headingMax_ : Heading(); }

void MyCamera::NoteHeading() {
  // The same turn, to the bit, has the same heading.
  const engine::Quaternion turn = transform().rotation();
  if (!engine::SameBits(turn, headingFrom_)) {
    headingFrom_ = turn;
    heading_ = HeadingOf(turn);
  }
  const float heading = heading_;
  headingMin_ = headingNoted_ ? std::min(headingMin_, heading) : heading;
  headingMax_ = headingNoted_ ? std::max(headingMax_, heading) : heading;
  headingNoted_ = true;
}

// The camera moves in open play and while the keeper gets the ball back; it stands still through
// the goal pause and the kick-off.
bool MyCamera::Follows() const {
  if (coreGame->state == CoreGame::InGameState::PLAYING) return true;
  return coreGame->state == CoreGame::InGameState::PREPARE_TO_KICK_OFF;
}

}  // namespace game
