/*
 * Runs a goalkeeper as a state machine: Update lets the acceleration fade, then runs the step of
 * the current state, which may move the body, place the ball and pick the next state. Contacts
 * feed in from the side: touching the ball in a free state can become a catch, and touching it in
 * a dive sets despeje, which Dive reads. Clips act as the clock, since the catch, throw and dive
 * steps wait for theirs to end. Ball->owner and the ball's kinematic flag carry the hold through
 * to the throw, and LateUpdate sets the body upright at its fixed height.
 */
#include "game/players/GoalKeeper.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/match/Ball.h"
#include "game/match/CoreGame.h"
#include "game/players/Actor.h"
#include "game/players/Player.h"
#include "game/shared/Names.h"

namespace game {
namespace {

using engine::Time;
using engine::Vector3;
using State = GoalKeeper_State;

// Clip time of a dive at which the keeper lands.
constexpr float kHitGroundTime = 0.6f;
// A ball nearer than this draws the keeper out of its guard.
constexpr float kComeOutDistance = 5;
// Hip height of the standing capsule.
constexpr Vector3 kStandingCentre{0, 0.91f, 0};
// Fraction of the throw clip at which the ball leaves the hand.
constexpr float kThrowRelease = 0.65f;
// Multiplies the whole offset to the receiver, so a receiver 10 units away gets a force of 5000
// and a farther one a harder throw.
constexpr float kThrowForce = 500;
// Fraction of the dive clip during which the body still travels sideways.
constexpr float kDiveGlide = 0.45f;
// The keeper turns faster than a field player.
constexpr float kTurnRate = 25;
constexpr float kReturnSpeed = 5;
constexpr float kBackOnLine = 0.5f;  // distance from its spot at which the keeper is back
// How far in front of the hand a held ball sits: a chest catch, a high one, a dive's.
constexpr float kHeldAhead = 0.3f;
constexpr float kHeldAheadHigh = 0.1f;
constexpr float kHeldAheadDiving = 0.2f;
// Seconds the keeper holds a ball before the throw: after a catch, and once it has risen with it.
constexpr float kHoldAfterCatchMin = 1;
constexpr float kHoldAfterCatchMax = 2;
constexpr float kHoldAfterRiseMin = 2;
constexpr float kHoldAfterRiseMax = 3;
// A ball striking the keeper faster than this is heard.
constexpr float kAudibleHitSpeed = 2;
constexpr float kPushOutMargin = 0.05f;

// The catch heights overlap between 0.34 and 0.35; the middle catch is tested later and wins there.
State CatchForHeight(float h, bool& caught) {
  caught = true;
  // Tested first, so a height of 0.345, which also fits the low range below, gives GET_BALL.
  if (h > 0.34f && h < 1.3f) return State::GET_BALL;
  if (h < 0.35f) return State::GET_BALL_DOWN;
  // A height of exactly 1.3 fits none of the three ranges; caught then ends up false and
  // CatchByHeight leaves the state alone.
  if (h > 1.3f) return State::GET_BALL_UP;
  caught = false;
  return State::RESTING;
}

// The clip started here must be the one the state's step waits on (HoldCatch or HoldLowCatch);
// with a different name that step would find its clip not playing and end the catch at once.
const char* CatchClip(State s) {
  if (s == State::GET_BALL_DOWN) return "gk_save_down";
  if (s == State::GET_BALL_UP) return "gk_save_up";
  return "gk_save";
}

void AddHitGroundEvent(engine::AnimationClip& clip) {
  const bool present = std::any_of(clip.events.begin(), clip.events.end(), [](const engine::AnimationEvent& e) {
    return e.function == "_eventHitGround" && e.time == kHitGroundTime;
  });
  // Clips are shared between the two keepers: one event, not one per keeper.
  if (!present) clip.AddEvent({kHitGroundTime, "_eventHitGround"});
}

}  // namespace

GoalKeeper::GoalKeeper() = default;

// ---- Engine hooks

void GoalKeeper::Awake() {
  // The dive clips' event calls this by name, so the text has to match the one in
  // AddHitGroundEvent.
  DefineOperation("_eventHitGround", [this] { _eventHitGround(); });
  animation_ = gameObject().GetComponent<engine::Animation>();
  physics_ = &scene().Extension<engine::PhysicsWorld>();
  smoke = gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
  actor::StopSmoke(smoke);
}

void GoalKeeper::Start() {
  // Taken once and written back by LateUpdate each frame, so whatever height the keeper has at
  // this moment is the one it keeps.
  altura = transform().position().y;
  hand_bone = SearchHierarchyForBone(&transform(), "Bip001 R Hand");
  headTransform = SearchHierarchyForBone(&transform(), "Bip001 Head");
  capsuleCollider = gameObject().GetComponent<engine::CapsuleCollider>();
  if (!Require("GoalKeeper", {{"Ball", Ball},
                              {"coreGame", coreGame},
                              {"capsuleCollider", capsuleCollider},
                              {"hand_bone", hand_bone},
                              {"headTransform", headTransform}})) {
    return;
  }
  radiusCapsule = capsuleCollider->radius();
  initial_Position = transform().position();
  state = State::RESTING;
  // The ball is carried in this hand, so its place matters to play even when nothing is drawn.
  if (animation_) animation_->KeepPosed(*hand_bone);
  actor::SetClipSpeed(animation_, "running", 1);
  for (const char* dive : kDiveClips) {
    actor::SetClipSpeed(animation_, dive, 1);
    if (auto* clip = animation_ ? animation_->GetClip(dive) : nullptr) AddHitGroundEvent(*clip);
  }
  initialRotation = transform().rotation() * headTransform->rotation();
  players = scene().FindGameObjectsWithTag(names::kHomePlayerTag);
  oponents = scene().FindGameObjectsWithTag(names::kAwayPlayerTag);
}

void GoalKeeper::Update() {
  // Acceleration drains by 1 per second, and the running steps add accelerationValue per second on
  // top; the keeper gains speed only while that value is above 1. The clamp comes before the step,
  // so the sum may pass 1 until the next frame.
  currentAcceleration = engine::Clamp(currentAcceleration - Time::deltaTime, 0, 1);
  actor::SetRunningSpeed(running_.Of(animation_), currentAcceleration);
  // Runs before the state step, so a change of owner made in that step reaches the collision
  // setting on the next frame.
  KeepHeldBallApart();

  switch (state) {
    case State::RESTING: Guard(); break;
    case State::GO_ORIGIN_GOALKEEPER: GoBackToLine(); break;
    case State::STOLE_BALL: ComeOut(); break;
    case State::GET_BALL: HoldCatch("gk_save", kHeldAhead); break;
    case State::GET_BALL_UP: HoldCatch("gk_save_up", kHeldAheadHigh); break;
    case State::GET_BALL_DOWN: HoldLowCatch(); break;
    case State::UP_WITH_BALL: RiseWithBall(); break;
    case State::PASS_HAND: ThrowBall(); break;
    // No step runs here, and ball contact does not catch in this state either, so the keeper stays
    // in it until some other code sets the state.
    case State::SAQUE_PUERTA: break;
    case State::JUMP_LEFT:
    case State::JUMP_RIGHT:
    case State::JUMP_LEFT_RASO:
    case State::JUMP_RIGHT_RASO: Dive(); break;
  }
}

void GoalKeeper::LateUpdate() {
  TurnHeadToBall();
  // Both read before any write: a write between them would rebuild the world pose again.
  Vector3 position = transform().position();
  Vector3 flat = transform().forward();
  position.y = altura;
  flat.y = 0;
  // A keeper facing straight up or down has no flat heading to look along, so only its height is
  // corrected then.
  if (glm::length(flat) > 1e-6f) {
    transform().SetPositionAndRotation(position, engine::LookRotation(flat));
  } else {
    transform().SetPosition(position);
  }
}

void GoalKeeper::TurnHeadToBall() {
  // Only seen (actor::TurnHeadTowards): a run that draws nothing does not even ask where the ball is.
  if (!engine::Engine::ComputesUnseen()) return;
  const Vector3 ballPosition = Ball->transform().position();
  // Only a ball in front of the body is followed; for one behind, the head would have to twist
  // backwards.
  if (transform().InverseTransformPoint(ballPosition).z > 0) {
    actor::TurnHeadTowards(*headTransform, initialRotation, ballPosition);
  }
}

void GoalKeeper::OnCollisionStay(const engine::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag(names::kBallTag)) return;
  if (coreGame->state != CoreGame::InGameState::PLAYING) return;
  // Only these three states may start a catch. Contact goes on while the ball is held, and without
  // this test it would restart the catch each time.
  if (state == State::RESTING || state == State::GO_ORIGIN_GOALKEEPER || state == State::STOLE_BALL) {
    CatchByHeight();
    return;
  }
  // Dive sees the flag on its next step and from then on carries the ball at the hand.
  if (IsDiveState(state) && !despeje) despeje = true;
}

void GoalKeeper::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject;
  if (!other) return;
  if (other->CompareTag(names::kHomePlayerTag) || other->CompareTag(names::kAwayPlayerTag)) {
    PushOutOfPlayer(collision);
    return;
  }
  if (!other->CompareTag(names::kBallTag)) return;
  const engine::Rigidbody* body = collision.rigidbody;
  // A kinematic ball is being held, so its touch is not a hit and stays silent.
  if (body && body->isKinematic()) return;
  if (state == State::STOLE_BALL || state == State::UP_WITH_BALL || state == State::PASS_HAND) return;
  if (glm::length(collision.relativeVelocity) > kAudibleHitSpeed) actor::PlaySound(gameObject(), kick);
}

// ---- Interfaces

void GoalKeeper::_eventHitGround() { actor::PlaySound(gameObject(), hitGround); }

void GoalKeeper::TurnControlPlayer(Vector3 target) {
  actor::TurnToward(transform(), target, kTurnRate, currentAcceleration);
}

void GoalKeeper::SelectWalkOrPlay(float x) { actor::PlayClip(animation_, x > actor::kWalkUpTo ? "running" : "walk"); }

// Picks the selectable player closest to the ball among those in front of the keeper, or null if
// none qualifies. On equal distances the earlier entry in the list stays, and a player 1000 or
// more away is not chosen.
engine::GameObject* GoalKeeper::SearchPlayerNearBall(const std::vector<engine::GameObject*>& list) const {
  engine::GameObject* nearest = nullptr;
  float bound = 1000;
  for (engine::GameObject* candidate : list) {
    const Player* player = candidate ? candidate->GetComponent<Player>() : nullptr;
    if (!player || player->temporallyUnselectable) continue;
    const Vector3 position = candidate->transform().position();
    // The player must be more than 2 ahead in the keeper's own space, which rules out those beside
    // and behind it.
    if (transform().InverseTransformPoint(position).z <= 2) continue;
    const float distance = glm::length(Ball->transform().InverseTransformPoint(position));
    if (distance < bound) {
      bound = distance;
      nearest = candidate;
    }
  }
  return nearest;
}

// Choosing the receiver also puts it into WAITING_FOR_PASS, so call this only at the moment of the
// throw, as ThrowBall does, and not just to ask where the ball would go.
Vector3 GoalKeeper::SetPlayerToPassWithHand() {
  const std::vector<engine::GameObject*>& side = OwnSide();
  engine::GameObject* receiver = SearchPlayerNearBall(side);
  // The fallback skips the search's tests: the first player may be unselectable or behind the
  // keeper, but the ball still gets a target.
  if (!receiver && !side.empty()) receiver = side.front();
  // With nobody on the side at all the ball goes toward the centre of the pitch.
  if (!receiver) return centro_campo ? centro_campo->position() : transform().position() + transform().forward();
  if (Player* player = receiver->GetComponent<Player>()) player->SetState(Player_State::WAITING_FOR_PASS);
  return receiver->transform().position();
}

// The same depth-first search the field players use.
engine::Transform* GoalKeeper::SearchHierarchyForBone(engine::Transform* current, const std::string& name) {
  return Player::SearchHierarchyForBone(current, name);
}

// Judges by the clips that are playing and not by the state, so it can differ from IsDiveState for
// a frame around the start or end of a dive. It fetches the Animation itself and so does not
// depend on Awake having run.
bool GoalKeeper::IsDiving() const {
  engine::Animation* animation = gameObject().GetComponent<engine::Animation>();
  return std::any_of(std::begin(dives_), std::end(dives_),
                     [&](const actor::ClipState& dive) { return dive.IsPlaying(animation); });
}

bool GoalKeeper::IsDiveState(State s) { return DiveClip(s) != nullptr; }

// Ties the states to kDiveClips by position, so the array must keep the order left, right, low
// left, low right. Null means the state is no dive, and IsDiveState rests on that.
const char* GoalKeeper::DiveClip(State s) {
  switch (s) {
    case State::JUMP_LEFT: return kDiveClips[0];
    case State::JUMP_RIGHT: return kDiveClips[1];
    case State::JUMP_LEFT_RASO: return kDiveClips[2];
    case State::JUMP_RIGHT_RASO: return kDiveClips[3];
    default: return nullptr;
  }
}

// ---- State step

void GoalKeeper::Guard() {
  actor::StopSmoke(smoke);
  StandCapsule();
  // Played only when it is not already running, so the guard clip is not started afresh each
  // frame.
  if (!guardRest_.IsPlaying(animation_)) actor::PlayClip(animation_, "gk_guard_rest");
  const Vector3 ballPosition = Ball->transform().position();
  FaceFlat(ballPosition);
  if (engine::Distance(transform().position(), ballPosition) >= kComeOutDistance) return;
  const engine::GameObject* owner = Ball->owner;
  // A loose ball or one owned by an opponent draws the keeper out; with a teammate owning it, the
  // keeper stays in guard.
  if (owner && !owner->CompareTag(OpponentTag())) return;
  actor::PlayClip(animation_, "rest");
  state = State::STOLE_BALL;
}

void GoalKeeper::GoBackToLine() {
  // Gives the ball back to physics in case a hold was cut short while it was still kinematic.
  SetBallKinematic(false);
  capsuleCollider->SetCenter(kStandingCentre);
  SelectWalkOrPlay(currentAcceleration);
  // Measured before the move below, so arrival is judged by where this frame began and noticed one
  // frame late.
  const Vector3 v = transform().InverseTransformPoint(initial_Position);
  if (!CoreGame::CheckIfGKisFlying(this)) TurnControlPlayer(initial_Position);
  // Movement scales with the acceleration, which is raised only afterwards, so a keeper starting
  // from 0 does not move on its first frame.
  MoveForward(kReturnSpeed);
  actor::StartSmoke(smoke);
  currentAcceleration += accelerationValue * Time::deltaTime;
  if (glm::length(v) < kBackOnLine) state = State::RESTING;
}

// Has no way out of its own: the state ends when a contact becomes a catch or when other code,
// such as Area, sends the keeper home.
void GoalKeeper::ComeOut() {
  capsuleCollider->SetCenter(kStandingCentre);
  SelectWalkOrPlay(currentAcceleration);
  Vector3 target = Ball->transform().position();
  // Lead a running carrier by where it is heading.
  if (const Player* carrier = Ball->owner ? Ball->owner->GetComponent<Player>() : nullptr) {
    // The lead grows with the carrier's acceleration: at 0.8 the keeper aims 0.8 units ahead of
    // the ball, and at 0 at the ball itself.
    target += carrier->transform().forward() * carrier->currentAcceleration;
  }
  TurnControlPlayer(target);
  MoveForward(ComeOutSpeed());
  actor::StartSmoke(smoke);
  currentAcceleration += accelerationValue * Time::deltaTime;
}

// Runs each frame of a middle or high catch. CatchByHeight has already set the owner and started
// the clip; this pins the ball to the hand until the clip ends, then starts the throw clip that
// ThrowBall times itself by.
void GoalKeeper::HoldCatch(const char* clip, float ahead) {
  SetBallKinematic(true);
  HoldBallAtHand(transform().forward(), ahead);
  if (actor::IsClipPlaying(animation_, clip)) return;
  timeToSacar = engine::Random::Range(kHoldAfterCatchMin, kHoldAfterCatchMax);
  actor::PlayClip(animation_, "gk_throw_up");
  state = State::PASS_HAND;
}

// Leaves the kinematic flag alone, unlike HoldCatch: the ball stays at the hand because its place
// is rewritten each frame, and RiseWithBall makes it kinematic once the raise clip is over.
void GoalKeeper::HoldLowCatch() {
  HoldBallAtHand(transform().forward(), kHeldAhead);
  OwnBall();
  if (actor::IsClipPlaying(animation_, "gk_save_down")) return;
  actor::PlayClip(animation_, "gk_raise_ball");
  state = State::UP_WITH_BALL;
}

void GoalKeeper::RiseWithBall() {
  actor::StopSmoke(smoke);
  if (actor::IsClipPlaying(animation_, "gk_raise_ball")) {
    OwnBall();
    HoldBallAtHand(transform().forward(), 0);
    // Turns toward the centre of the pitch while rising, so the keeper already faces the field
    // when it throws.
    if (centro_campo) FaceFlat(centro_campo->position());
    return;
  }
  SetBallKinematic(true);
  HoldBallAtHand(transform().forward(), kHeldAhead);
  OwnBall();
  // The wait begins only after the raise clip. Nothing sets the timer on entry, so it runs on the
  // value left by an earlier hold, and the one drawn below serves a later rise.
  timeToSacar -= Time::deltaTime;
  if (timeToSacar >= 0) return;
  timeToSacar = engine::Random::Range(kHoldAfterRiseMin, kHoldAfterRiseMax);
  actor::PlayClip(animation_, "gk_throw_up");
  state = State::PASS_HAND;
}

void GoalKeeper::ThrowBall() {
  if (centro_campo) FaceFlat(centro_campo->position());
  OwnBall();
  actor::StopSmoke(smoke);
  engine::Rigidbody* body = BallBody();
  // The kinematic flag doubles as the mark that the ball has not been thrown yet. The release
  // clears it, so the force is applied once although the clip plays on past the release point.
  const bool inHand = body && body->isKinematic();
  // Without the clip this is 1, so a held ball is thrown at once and the keeper heads home in the
  // same step.
  const float t = actor::ClipNormalizedTime(animation_, "gk_throw_up");
  if (inHand && t < kThrowRelease) HoldBallAtHand(transform().forward(), 0);
  if (inHand && t > kThrowRelease) {
    const Vector3 v = SetPlayerToPassWithHand() - Ball->transform().position();
    // Must come before AddForce, because a kinematic body does not respond to forces.
    body->SetKinematic(false);
    body->AddForce(v * kThrowForce, engine::ForceMode::Force);
  }
  if (actor::IsClipPlaying(animation_, "gk_throw_up")) return;
  // Ownership lasts until the clip ends, not just until the release, so KeepHeldBallApart still
  // lets the thrown ball pass through the capsule as it leaves.
  Ball->owner = nullptr;
  state = State::GO_ORIGIN_GOALKEEPER;
}

void GoalKeeper::Dive() {
  const bool low = state == State::JUMP_LEFT_RASO || state == State::JUMP_RIGHT_RASO;
  const bool left = state == State::JUMP_LEFT || state == State::JUMP_LEFT_RASO;
  // Lays the capsule on its side to match the stretched body; a low dive also drops its centre to
  // the keeper's origin.
  capsuleCollider->SetDirection(engine::Axis::X);
  if (low) capsuleCollider->SetCenter(Vector3(0));
  const char* clip = DiveClip(state);
  // With distanceToJump at 3 the keeper slides 3 units per second, to its left or right, for the
  // first 45 percent of the clip.
  if (actor::ClipNormalizedTime(animation_, clip) < kDiveGlide) {
    transform().Translate(transform().right() * ((left ? -1.0f : 1.0f) * Time::deltaTime * distanceToJump),
                          engine::Space::World);
  } else {
    // Any slow motion (a training shot's) ends as the keeper comes down.
    Time::timeScale = 1;
  }
  // Repeated each frame after the touch, so the ball follows the hand through the rest of the
  // dive.
  if (despeje) {
    OwnBall();
    SetBallKinematic(true);
    Ball->transform().SetPosition(hand_bone->position() + hand_bone->forward() * kHeldAheadDiving);
  }
  if (actor::IsClipPlaying(animation_, clip)) return;
  if (despeje) {
    timeToSacar = engine::Random::Range(kHoldAfterCatchMin, kHoldAfterCatchMax);
    actor::PlayClip(animation_, "gk_throw_up");
    state = State::PASS_HAND;
  } else {
    // The ball was not touched, so the keeper gets up and goes after it.
    actor::PlayClip(animation_, "rest");
    state = State::STOLE_BALL;
  }
  // The centre is not restored here: ComeOut does it on the next step after a miss, and
  // GoBackToLine after the throw.
  capsuleCollider->SetDirection(engine::Axis::Y);
  // Cleared for the next dive, which would otherwise begin with the ball already counted as
  // touched.
  despeje = false;
}

// ---- Contacts

void GoalKeeper::CatchByHeight() {
  actor::PlaySound(gameObject(), kick);
  // Height in the keeper's own space, so the catch ranges count from its origin and not from the
  // world's zero.
  const float h = transform().InverseTransformPoint(Ball->transform().position()).y;
  bool caught = false;
  const State caughtIn = CatchForHeight(h, caught);
  if (!caught) return;
  OwnBall();
  actor::PlayClip(animation_, CatchClip(caughtIn));
  state = caughtIn;
}

// Moves the keeper out of a player it has run into, using only the first contact, and stops its
// run. A keeper standing still is not moved.
void GoalKeeper::PushOutOfPlayer(const engine::Collision& collision) {
  if (!collision.contacts.empty() && currentAcceleration > 0) {
    const engine::ContactPoint& contact = collision.contacts.front();
    const Vector3 centre = transform().position() + capsuleCollider->center();
    const float d = glm::length(engine::Vector2(contact.point.x - centre.x, contact.point.z - centre.z));
    const Vector3 away = engine::Normalized({contact.normal.x, 0, contact.normal.z});
    // The shift is the overlap plus the margin: with a radius of 0.5 and the contact 0.4 from the
    // centre, the keeper moves 0.15 along the flattened normal.
    transform().Translate(away * (radiusCapsule - d + kPushOutMargin), engine::Space::World);
  }
  currentAcceleration = 0;
}

// ---- Small pieces

const std::vector<engine::GameObject*>& GoalKeeper::OwnSide() const {
  // Any keeper without the home tag counts as the away one here and in OpponentTag, so a mistagged
  // home keeper would throw to the other side.
  return gameObject().CompareTag(names::kHomeKeeperTag) ? players : oponents;
}

const char* GoalKeeper::OpponentTag() const {
  return gameObject().CompareTag(names::kHomeKeeperTag) ? names::kAwayPlayerTag : names::kHomePlayerTag;
}

float GoalKeeper::ComeOutSpeed() const {
  switch (coreGame->difficulty) {
    case CoreGame::LevelOfDifficulty::EASY: return 2;
    case CoreGame::LevelOfDifficulty::MEDIUM: return 3;
    case CoreGame::LevelOfDifficulty::HARD: return 0;
  }
  return 0;
}

// Undoes both changes a dive makes to the capsule, so Guard gets an upright one whichever way the
// keeper came to rest.
void GoalKeeper::StandCapsule() {
  capsuleCollider->SetDirection(engine::Axis::Y);
  capsuleCollider->SetCenter(kStandingCentre);
}

void GoalKeeper::FaceFlat(Vector3 point) {
  // Levelling the point keeps the turn about the vertical axis, so a high ball does not tip the
  // body back.
  point.y = transform().position().y;
  // A point right above or below the keeper gives no direction to look in, so the heading stays.
  if (engine::Distance(point, transform().position()) < 1e-4f) return;
  transform().LookAt(point);
}

void GoalKeeper::MoveForward(float speed) {
  // A speed of 5 at an acceleration of 0.5 gives 2.5 units per second.
  transform().Translate(transform().forward() * (speed * Time::deltaTime * currentAcceleration), engine::Space::World);
}

engine::Rigidbody* GoalKeeper::BallBody() const { return Ball->body(); }

void GoalKeeper::SetBallKinematic(bool kinematic) {
  if (engine::Rigidbody* body = BallBody()) body->SetKinematic(kinematic);
}

void GoalKeeper::HoldBallAtHand(Vector3 direction, float offset) {
  // The ball takes the hand's rotation as well, so it turns with the hand instead of spinning
  // freely.
  Ball->transform().SetPositionAndRotation(hand_bone->position() + direction * offset, hand_bone->rotation());
}

void GoalKeeper::OwnBall() { Ball->owner = &gameObject(); }

// A ball in the keeper's hands, or just leaving them, lies inside the keeper's own capsule: left
// to collide, the held ball shoves the keeper back onto its goal line and the thrown one bounces
// off the thrower.
void GoalKeeper::KeepHeldBallApart() {
  auto* ballCollider = Ball->gameObject().GetComponent<engine::Collider>();
  if (!ballCollider) return;
  const bool holding = Ball->owner == &gameObject();
  // Physics is told only when the holding changes, not on each frame.
  if (physics_->IsIgnoringCollision(*ballCollider, *capsuleCollider) == holding) return;
  physics_->IgnoreCollision(*ballCollider, *capsuleCollider, holding);
}

}  // namespace game
