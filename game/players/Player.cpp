#include "game/players/Player.h"

#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/match/Ball.h"
#include "game/match/CoreGame.h"
#include "game/players/Actor.h"
#include "game/players/GoalKeeper.h"
#include "game/players/PlayerBars.h"
#include "game/shared/Names.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using State = Player_State;

// Clip speeds set before the first frame; the others keep the engine's default.
struct ClipSpeed {
  const char* clip;
  float speed;
};
constexpr ClipSpeed kClipSpeeds[] = {
    {"rest", 1},         {"running", 1.2f},     {"pass", 2},
    {"shoot", 1.5f},     {"shoot2", 3},         {"tackle", 2},
    {"start-run", 1},    {"arranque_balon", 1}, {"retroceder_bucle", 1.5f},
    {"change-direction", 1.3f},
};

// The kicks happen at these clip times (seconds into the clip).
struct KickEvent {
  const char* clip;
  float time;
  const char* operation;
};
constexpr KickEvent kKickEvents[] = {
    {"tackle", 0.5f, "_eventTackle"},
    {"shoot", 0.4f, "_eventShoot"},
    {"shoot2", 1.3f, "_eventShoot"},
    {"pass", 0.5f, "_eventPass"},
};

// Run factors of the computer's attacker and chaser by difficulty (EASY, MEDIUM, HARD).
constexpr float kAttackSpeed[] = {2, 5, 6};
constexpr float kChaseSpeed[] = {2, 4.5f, 5.5f};

constexpr float kRoamSpeed = 5.5f;
constexpr float kStickSpeed = 6;
constexpr float kCoastSpeed = 2;
constexpr float kCarryFactor = 0.7f;  // a player with the ball at its feet runs slower
constexpr float kTakeBallHeight = 0.55f;
constexpr float kTurnRate = 15;

// Stamina recovers while the player all but stands and never falls below the floor. A tired
// player rests in the tired clip and stops pushing its home spot up with its side.
constexpr float kStaminaFloor = 0.3f;
constexpr float kTiredStamina = 0.6f;
constexpr float kRecoveringBelow = 0.1f;   // acceleration
constexpr float kStaminaRecovery = 0.09f;  // per second
constexpr float kTackleTiring = 0.2f;      // per second of a computer player's slide

// Passes: the kick's speed grows with the distance to the receiver, within bounds; the ball
// flies flatter and faster along the ground than up.
constexpr float kPassSpeedPerUnit = 2.5f;
constexpr float kPassSpeedMin = 10;
constexpr float kPassSpeedMax = 20;
constexpr float kPassGroundShare = 0.8f;  // ground speed = pass speed / this
constexpr float kPassLiftShare = 5;       // upward speed = pass speed / this
constexpr float kPassSpin = 9000;
constexpr float kPassSpinScale = 900;
// Seconds between a computer attacker's looks for a team-mate ahead.
constexpr float kPassLookMin = 1;
constexpr float kPassLookMax = 3;

// Shots: the human's always at full power, the computer's a touch weaker at random.
constexpr float kShotPower = 25;
constexpr float kWeakestComputerShot = 24;
constexpr float kShotLiftMin = 4;
constexpr float kShotAimError = 5;  // degrees either way
constexpr float kShotSpin = 1000;
// A power bar wider than this at the release, about half its full width, makes the high shot.
constexpr int kHighShotBar = 32;
// The computer shoots from a distance drawn anew after each shot, facing the goal within an
// angle and clear of the goal line; from beyond the middle distance it plays the high shot.
constexpr float kShootDistanceMin = 7;
constexpr float kShootDistanceMax = 10;
constexpr float kHighShotDistance = 8;
constexpr float kShootAngle = 20;
constexpr float kShootClearOfLine = 4;
constexpr float kGoalLineReached = 1;

// The tackle's kick on a ball it reaches, and its slide.
constexpr float kTackleKickForward = 25;
constexpr float kTackleKickUp = 20;
constexpr float kTackleSlideSpeed = 10;
constexpr float kTackleSlideMinAcceleration = 0.5f;

// Seconds a kicker stays out of the selection: the human's kicks, the computer's passes from the
// goal line and its shots.
constexpr float kUnselectableAfterKick = 2;
constexpr float kUnselectableAfterQuickKick = 1;

bool HasEvent(const engine::AnimationClip& clip, const KickEvent& kick) {
  for (const auto& e : clip.events) {
    if (e.function == kick.operation && e.time == kick.time) return true;
  }
  return false;
}

Vector3 Horizontal(Vector3 v) { return {v.x, 0, v.z}; }

// A kick's spin: each axis uniform between -range and range, drawn in x, y, z order.
Vector3 RandomTorque(float range) {
  const float x = engine::Random::Range(-range, range);
  const float y = engine::Random::Range(-range, range);
  const float z = engine::Random::Range(-range, range);
  return {x, y, z};
}

}  // namespace

Player::Player() = default;

// ---------------------------------------------------------------------------------------------
// Set-up

void Player::Awake() {
  coreGame = scene().FindObjectOfType<CoreGame>();
  Ball = scene().FindObjectOfType<game::Ball>();
  animation_ = gameObject().GetComponent<engine::Animation>();
  if (animation_) animation_->Stop();
  temporallyUnselectable = false;
  smoke = gameObject().GetComponentInChildren<engine::ParticleSystem>();
  actor::StopSmoke(smoke);
  if (auto* capsule = gameObject().GetComponent<engine::CapsuleCollider>()) originalCapsuleHeight = capsule->height();
}

void Player::Start() {
  headTransform = SearchHierarchyForBone(&transform(), "Bip001 Head");
  capsuleCollider = gameObject().GetComponent<engine::CapsuleCollider>();
  if (!Require("Player", {{"Ball", Ball}, {"capsuleCollider", capsuleCollider}, {"headTransform", headTransform}})) {
    return;
  }
  // Defined only once the references are there: clip events reach a switched-off component too.
  DefineOperation("_eventPass", [this] { _eventPass(); });
  DefineOperation("_eventShoot", [this] { _eventShoot(); });
  DefineOperation("_eventTackle", [this] { _eventTackle(); });
  core = scene().Find(names::kInGameObject);
  coreOfMatch_ = core ? core->GetComponent<CoreGame>() : nullptr;
  if (GameObject* keeper = scene().FindWithTag(names::kAwayKeeperTag)) {
    goalKeeperOponent = keeper->GetComponent<GoalKeeper>();
  }
  TakeDifficulty();
  randomDistanceToShoot = engine::Random::Range(kShootDistanceMin, kShootDistanceMax);
  altura = transform().position().y;
  radiusCapsule = capsuleCollider->radius();
  players = scene().FindGameObjectsWithTag(names::kHomePlayerTag);
  oponents = scene().FindGameObjectsWithTag(names::kAwayPlayerTag);
  if (gameObject().CompareTag(names::kHomePlayerTag) || gameObject().CompareTag(names::kAwayPlayerTag)) {
    initialPosition = originalPosition = transform().position();
  }
  SetUpClips();
  initialRotation = transform().rotation() * headTransform->rotation();
}

void Player::TakeDifficulty() {
  if (!coreGame) return;
  const auto level = static_cast<int>(coreGame->difficulty);
  if (level < 0 || level > 2) return;
  speedOfOponentAttack = kAttackSpeed[level];
  speedOfOponent = kChaseSpeed[level];
}

void Player::SetUpClips() {
  if (!animation_) return;
  for (const auto& [clip, speed] : kClipSpeeds) actor::SetClipSpeed(animation_, clip, speed);
  // Clips may be shared between players, so an event already there is not added twice.
  for (const auto& kick : kKickEvents) {
    engine::AnimationClip* clip = animation_->GetClip(kick.clip);
    if (clip && !HasEvent(*clip, kick)) clip->AddEvent({kick.time, kick.operation});
  }
  actor::PlayClip(animation_, "rest");
}

engine::Transform* Player::SearchHierarchyForBone(engine::Transform* current, const std::string& name) {
  if (!current) return nullptr;
  return current->gameObject().name() == name ? current : current->FindDeep(name);
}

// ---------------------------------------------------------------------------------------------
// The frame

void Player::Update() {
  if (StandsAfterFinalWhistle()) return;
  const float dt = engine::Time::deltaTime;
  currentAcceleration = engine::Clamp(currentAcceleration - dt, 0, 1);
  actor::SetRunningSpeed(running_.Of(animation_), currentAcceleration);
  if (currentAcceleration < kRecoveringBelow) stamina += kStaminaRecovery * dt;
  stamina = engine::Clamp(stamina, kStaminaFloor, STAMINA_MAX);
  StepState();
  timeToBeSelectable -= dt;
  temporallyUnselectable = timeToBeSelectable >= 0;
}

bool Player::StandsAfterFinalWhistle() {
  if (!coreOfMatch_ || !coreOfMatch_->end) return false;
  const bool homeWon = coreOfMatch_->score_local > coreOfMatch_->score_visiting;
  const bool awayWon = coreOfMatch_->score_local < coreOfMatch_->score_visiting;
  if ((homeWon && gameObject().CompareTag(names::kHomePlayerTag)) ||
      (awayWon && gameObject().CompareTag(names::kAwayPlayerTag))) {
    actor::StopSmoke(smoke);
    actor::PlayClip(animation_, "win");
  }
  return true;
}

void Player::StepState() {
  switch (state) {
    case State::PREPARE_TO_KICK_OFF: {
      const Vector3 ball = BallPosition();
      transform().LookAt({ball.x, transform().position().y, ball.z});
      break;
    }
    case State::CONTROLLING:
      if (IsHome()) StepControlling();
      break;
    case State::PASSING: StepPassing(); break;
    case State::SHOOTING: StepShooting(); break;
    case State::MOVE_AUTOMATIC: StepMoveAutomatic(); break;
    case State::STOLE_BALL: StepStoleBall(); break;
    case State::OPONENT_ATTACK: StepOponentAttack(); break;
    case State::TACKLE: StepTackle(); break;
    case State::WAITING_FOR_PASS: StepWaitingForPass(); break;
    case State::CELEBRATION:
      actor::StopSmoke(smoke);
      actor::PlayClip(animation_, "win");
      break;
    case State::SAD:
      actor::StopSmoke(smoke);
      actor::PlayClip(animation_, "lose");
      break;
    default: break;  // states nobody enters
  }
}

void Player::StepPassing() {
  actor::StopSmoke(smoke);
  if (actor::IsClipPlaying(animation_, "pass")) return;
  Ball->owner = nullptr;
  state = State::MOVE_AUTOMATIC;
}

void Player::StepShooting() {
  actor::StopSmoke(smoke);
  if (actor::IsClipPlaying(animation_, "shoot") || actor::IsClipPlaying(animation_, "shoot2")) return;
  Ball->timeShootButtonPressed = 0;
  RestoreCapsuleHeight();
  state = State::MOVE_AUTOMATIC;
}

void Player::StepMoveAutomatic() {
  timeToWaitStole = 0;
  if (engine::Distance(transform().position(), initialPosition) > maxDistanceFromPosition) {
    PlayerComeBack();
    return;
  }
  MoveInsideLimits(engine::Distance(transform().position(), BallPosition()));
}

void Player::StepWaitingForPass() {
  const float dt = engine::Time::deltaTime;
  actor::StopSmoke(smoke);
  // The timer keeps what is left between waits; only a timeout reloads it.
  timeToFinishWaitForPass -= dt;
  if (timeToFinishWaitForPass < 0) {
    state = State::MOVE_AUTOMATIC;
    timeToFinishWaitForPass = periodTimeToFinishWaitForPass;
  }
  const bool ballOnRight = transform().InverseTransformPoint(BallPosition()).x > 0;
  transform().Rotate(engine::kVectorUp, (ballOnRight ? 180.0f : -180.0f) * dt);
  actor::PlayClip(animation_, "rest");
}

// ---------------------------------------------------------------------------------------------
// Movement primitives

void Player::TurnControlPlayer(Vector3 target) {
  actor::TurnToward(transform(), target, kTurnRate, currentAcceleration);
}

void Player::SelectWalkOrPlay(float x) {
  if (x <= actor::kWalkUpTo) {
    actor::CrossFadeClip(animation_, "walk");
  } else {
    actor::CrossFadeClip(animation_, stamina < STAMINA_MIN ? "runtired" : "running");
  }
}

void Player::Reposo() { actor::CrossFadeClip(animation_, stamina < kTiredStamina ? "tired" : "rest"); }

void Player::PlayerComeBack() {
  Accelerate();
  TurnControlPlayer(initialPosition);
  actor::PlayClip(animation_, "running");
  MoveForward(kRoamSpeed * stamina * Speed * currentAcceleration);
}

void Player::MoveInsideLimits(float distBall) {
  const Vector3 toBall = engine::Normalized(BallPosition() - transform().position());
  const Vector3 spot = initialPosition + toBall * maxDistanceFromPosition;
  // Near the ball (5 or closer) the player holds its ground; farther away it heads for the
  // edge of its roaming circle on the ball's side.
  const Vector3 steer = distBall > 5 ? transform().InverseTransformPoint(spot) : Vector3(0);
  if (glm::length(steer) < 1.5f) {
    if (currentAcceleration > 0) {
      Coast();
    } else {
      Reposo();
      actor::StopSmoke(smoke);
    }
    return;
  }
  TurnControlPlayer(transform().TransformPoint(steer));
  actor::StartSmoke(smoke);
  Accelerate();
  SelectWalkOrPlay(currentAcceleration);
  MoveForward(kRoamSpeed * stamina * Speed * currentAcceleration);
}

void Player::Coast() {
  actualVelocityPlayer = MoveForward(kCoastSpeed * Speed * currentAcceleration);
  SelectWalkOrPlay(currentAcceleration);
}

void Player::Accelerate(float factor) {
  currentAcceleration += factor * accelerationValue * engine::Time::deltaTime;
}

Vector3 Player::MoveForward(float unitsPerSecond) {
  const Vector3 move = transform().forward() * unitsPerSecond * engine::Time::deltaTime;
  transform().SetPosition(transform().position() + move);
  return move;
}

// ---------------------------------------------------------------------------------------------
// The controlled player

void Player::StepControlling() {
  if (Ball->inputPlayer != &gameObject()) {
    state = State::MOVE_AUTOMATIC;
    return;
  }
  RunWithStick();
  ReadButtons();
}

void Player::RunWithStick() {
  const float h = Ball->fHorizontal, v = Ball->fVertical;
  if (h != 0 || v != 0) {
    actor::StartSmoke(smoke);
    Accelerate(glm::length(engine::Vector2(h, v)));
    // The stick steers relative to the match camera, which carries the controller.
    const engine::Transform& view = coreGame ? coreGame->transform() : transform();
    Vector3 target = transform().position() + view.right() * h + view.forward() * v;
    target.y = transform().position().y;
    TurnControlPlayer(target);
    SelectWalkOrPlay(currentAcceleration);
    const float carry = OwnsBall() ? kCarryFactor : 1;
    actualVelocityPlayer = MoveForward(kStickSpeed * stamina * Speed * carry * currentAcceleration);
  } else if (currentAcceleration > 0) {
    Coast();
  } else {
    Reposo();
    actor::StopSmoke(smoke);
  }
}

void Player::ReadButtons() {
  if (Ball->bPassButton && OwnsBall()) {
    Ball->timeShootButtonPressed = 0;
    actor::PlayClip(animation_, "pass");
    timeToBeSelectable = kUnselectableAfterKick;
    state = State::PASSING;
    Ball->pressiPhonePassButton = false;
  }
  if (Ball->pressiPhoneShootButtonEnded && OwnsBall() && Ball->playerPressing() == &gameObject()) {
    actor::PlayClip(animation_, barPosition > kHighShotBar ? "shoot2" : "shoot");
    timeToBeSelectable = kUnselectableAfterKick;
    state = State::SHOOTING;
    Ball->pressiPhoneShootButtonEnded = false;
  }
  if (Ball->bPassButton && !OwnsBall()) {
    StartTackle();
    Ball->pressiPhonePassButton = false;
  }
}

void Player::StartTackle() {
  actor::PlaySound(gameObject(), skid);
  actor::PlayClip(animation_, "tackle");
  state = State::TACKLE;
}

// ---------------------------------------------------------------------------------------------
// The computer's chaser

void Player::StepStoleBall() {
  const float dt = engine::Time::deltaTime;
  const Vector3 pos = transform().position();
  // The arrival test uses whole units, so the chaser settles on its spot instead of circling it.
  const Vector3 rounded{std::nearbyint(pos.x), pos.y, std::nearbyint(pos.z)};
  if (goalKeeperOponent) dirGeneral = engine::Normalized(goalKeeperOponent->initial_Position - pos);
  Accelerate();
  RestoreCapsuleHeight();

  const Vector3 ball = BallPosition();
  GameObject* carrier = Ball->owner;
  const bool homeCarrier = carrier && carrier->CompareTag(names::kHomePlayerTag);
  Vector3 target = homeCarrier ? carrier->transform().position() + dirGeneral * 4.0f : ball;
  const Vector3 ballLocal = transform().InverseTransformPoint(ball);
  if (timeToWaitStole > periodTimeToWaitStole) target = ball;

  bool move = true;
  if (engine::Distance(rounded, target) > 1) {
    actor::StartSmoke(smoke);
  } else {
    actor::StopSmoke(smoke);
    timeToWaitStole += dt;
    if (homeCarrier) {
      currentAcceleration = 0;
      stamina += dt;
      actor::PlayClip(animation_, "alert");
    }
    move = carrier == nullptr;
  }
  if (move) {
    TurnControlPlayer(target);
    SelectWalkOrPlay(currentAcceleration);
    MoveForward(speedOfOponent * stamina * Speed * currentAcceleration);
  }

  if (homeCarrier && carrier != &gameObject()) TryTackle(ballLocal);
}

void Player::TryTackle(Vector3 ballLocal) {
  const bool ballJustAhead = ballLocal.z > 0 && ballLocal.z < 1 && ballLocal.x > -2 && ballLocal.x < 2 &&
                             glm::length(ballLocal) < 1;
  if (!ballJustAhead || engine::Random::RangeInclusive(0, 2) != 2) return;  // one chance in three a frame
  timeToWaitStole = 0;
  StartTackle();
}

// ---------------------------------------------------------------------------------------------
// The computer's attacker

void Player::StepOponentAttack() {
  actor::StartSmoke(smoke);
  Accelerate();
  SelectWalkOrPlay(currentAcceleration);
  if (!goalPosition) return;
  TurnControlPlayer(goalPosition->position());
  const float carry = OwnsBall() ? kCarryFactor : 1;
  MoveForward(speedOfOponentAttack * stamina * Speed * carry * currentAcceleration);

  timeToPass -= engine::Time::deltaTime;
  if (timeToPass < 0) {
    const bool someone = SomeoneInFront(oponents);
    timeToPass = engine::Random::Range(kPassLookMin, kPassLookMax);
    if (someone) {
      state = State::PASSING;
      actor::PlayClip(animation_, "pass");
      timeToBeSelectable = kUnselectableAfterKick;
    }
  }
  MeasureGoalAndAct();
}

void Player::MeasureGoalAndAct() {
  const Vector3 goal = goalPosition->position();
  const float dist = engine::Distance(transform().position(), goal);
  const float zGoal = transform().InverseTransformPoint(goal).z;
  const float angle = engine::Angle(transform().forward(), goal - transform().position());
  const float zPlane = goalPosition->InverseTransformPoint(transform().position()).z;

  if (zPlane < kGoalLineReached) {  // at the goal line or beyond it: get rid of the ball
    timeToPass = engine::Random::Range(kPassLookMin, kPassLookMax);
    actor::PlayClip(animation_, "pass");
    timeToBeSelectable = kUnselectableAfterQuickKick;
    SetState(State::PASSING);
  }
  if (angle < kShootAngle && zGoal > 0 && dist < randomDistanceToShoot && zPlane > kShootClearOfLine) {
    randomDistanceToShoot = engine::Random::Range(kShootDistanceMin, kShootDistanceMax);
    state = State::SHOOTING;
    actor::PlayClip(animation_, randomDistanceToShoot > kHighShotDistance ? "shoot2" : "shoot");
    timeToBeSelectable = kUnselectableAfterQuickKick;
    temporallyUnselectable = true;
  }
}

bool Player::SomeoneInFront(const std::vector<GameObject*>& team_players) const {
  for (GameObject* member : team_players) {
    if (transform().InverseTransformPoint(member->transform().position()).z > 0) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// The tackle

void Player::StepTackle() {
  actor::StartSmoke(smoke);
  if (actor::IsClipPlaying(animation_, "tackle")) {
    const float slide = engine::Clamp(currentAcceleration, kTackleSlideMinAcceleration, 1) *
                        (1 - actor::ClipNormalizedTime(animation_, "tackle")) * kTackleSlideSpeed;
    MoveForward(slide);
    if (!IsHome()) stamina -= kTackleTiring * engine::Time::deltaTime;
    return;
  }
  Ball->owner = nullptr;
  RestoreCapsuleHeight();
  Reposo();
  state = IsHome() ? State::MOVE_AUTOMATIC : State::STOLE_BALL;
}

// ---------------------------------------------------------------------------------------------
// Kick events

void Player::_eventPass() {
  if (!OwnsBall()) return;
  actor::PlaySound(gameObject(), pass_sound);
  Ball->owner = nullptr;
  GameObject* receiver = ChooseReceiver();
  if (!receiver) {
    Ball->inputPlayer = nullptr;  // nobody ahead: the ball stays free at the passer's feet
    return;
  }
  KickPassTo(*receiver);
}

GameObject* Player::ChooseReceiver() const {
  const auto& side = IsHome() ? players : oponents;
  GameObject* best = nullptr;
  float bestAngle = 1000;
  for (GameObject* member : side) {
    if (member == &gameObject()) continue;
    const Vector3 at = member->transform().position();
    if (transform().InverseTransformPoint(at).z <= 0) continue;
    const float angle = engine::Angle(transform().forward(), at - transform().position());
    if (angle < bestAngle) {
      bestAngle = angle;
      best = member;
    }
  }
  return best;
}

void Player::KickPassTo(GameObject& receiver) {
  const Vector3 at = receiver.transform().position();
  transform().LookAt(at);
  if (auto* mate = receiver.GetComponent<Player>()) mate->state = State::WAITING_FOR_PASS;
  Ball->inputPlayer = &receiver;
  const Vector3 ball = BallPosition();
  const Vector3 n = engine::Normalized(at - ball);
  const float c = engine::Clamp(kPassSpeedPerUnit * engine::Distance(ball, at), kPassSpeedMin, kPassSpeedMax);
  if (engine::Rigidbody* body = BallBody()) {
    body->SetVelocity({n.x * c / kPassGroundShare, c / kPassLiftShare, n.z * c / kPassGroundShare});
    body->AddTorque(RandomTorque(kPassSpin) * kPassSpinScale);
  }
  Ball->isPassing = true;
  Ball->passingDest = &receiver.transform();
}

void Player::_eventShoot() {
  if (!OwnsBall()) {
    barPosition = 0;
    return;
  }
  actor::PlaySound(gameObject(), pass_sound);
  Ball->owner = nullptr;
  const float power = IsHome() ? kShotPower : engine::Random::Range(kWeakestComputerShot, kShotPower);
  const float lift = engine::Random::Range(kShotLiftMin, power * 0.5f);
  transform().Rotate(engine::kVectorUp, engine::Random::Range(-kShotAimError, kShotAimError));
  const Vector3 forward = transform().forward();
  if (engine::Rigidbody* body = BallBody()) {
    body->SetVelocity({forward.x * power, lift, forward.z * power});
    body->AddTorque(RandomTorque(kShotSpin));
  }
  if (IsHome()) barPosition = 0;
}

void Player::_eventTackle() {
  if (!OwnsBall()) return;
  Ball->owner = nullptr;
  if (engine::Rigidbody* body = BallBody()) {
    body->AddForce(transform().forward() * kTackleKickForward + Vector3(0, kTackleKickUp, 0),
                   engine::ForceMode::Impulse);
  }
}

// ---------------------------------------------------------------------------------------------
// After all frame updates

void Player::LateUpdate() {
  if (IsHome()) type = TypePlayer::ATTACKER;
  if (!OwnsBall()) RestoreCapsuleHeight();
  ShiftHomeSpot();
  TurnHeadToBall();
  KeepUprightAtHeight();
}

void Player::ShiftHomeSpot() {
  GameObject* carrier = Ball->owner;
  if (!carrier || carrier->tag() != gameObject().tag()) {
    initialPosition = originalPosition;
    return;
  }
  if (stamina <= kTiredStamina) return;
  // Attackers push up ahead of the carrier, defenders stay behind it.
  const float z = carrier->transform().position().z;
  const float ahead = carrier->transform().forward().z;
  switch (type) {
    case TypePlayer::ATTACKER: initialPosition.z = z + 5 * ahead; break;
    case TypePlayer::MIDDLER: initialPosition.z = z + 2 * ahead; break;
    case TypePlayer::DEFENDER: initialPosition.z = z - 2 * ahead; break;
  }
}

void Player::TurnHeadToBall() {
  // Only seen (actor::TurnHeadTowards): a run that draws nothing does not even ask where the ball is.
  if (!engine::Engine::ComputesUnseen() || state == State::STOLE_BALL) return;
  const Vector3 ball = BallPosition();
  if (transform().InverseTransformPoint(ball).z <= 1) return;
  actor::TurnHeadTowards(*headTransform, initialRotation, ball);
}

void Player::KeepUprightAtHeight() {
  // Both read before the one write: a write between them would rebuild the world pose again.
  const Vector3 p = transform().position();
  const engine::Quaternion turn = transform().rotation();
  // The same turn, to the bit, gives the same upright pose: work it out only for a new one.
  if (!engine::SameBits(turn, uprightFrom_)) {
    uprightFrom_ = turn;
    upright_ = engine::EulerToQuaternion({0, engine::HeadingDegrees(turn), 0});
  }
  transform().SetPositionAndRotation({p.x, altura, p.z}, upright_);
}

// ---------------------------------------------------------------------------------------------
// Contacts

void Player::OnCollisionEnter(const engine::Collision& collision) {
  GameObject* other = collision.gameObject;
  if (!other) return;
  if (other->CompareTag(names::kBallTag) && Ball->passingDest) EndPassUnderWay();
  const bool scenary = other->CompareTag(names::kScenaryTag);
  if (scenary || other->CompareTag(names::kHomePlayerTag) || other->CompareTag(names::kAwayPlayerTag))
    PushOut(collision);
  if (!scenary) return;
  currentAcceleration = 0;
  if (OwnsBall()) Ball->owner = nullptr;  // running into the boards loses the ball
}

void Player::EndPassUnderWay() {
  if (auto* receiver = Ball->passingDest->gameObject().GetComponent<Player>()) {
    receiver->SetState(State::MOVE_AUTOMATIC);
  }
  Ball->isPassing = false;
  Ball->passingDest = nullptr;
}

void Player::PushOut(const engine::Collision& collision) {
  if (collision.contacts.empty() || currentAcceleration <= 0) return;
  const engine::ContactPoint& contact = collision.contacts.front();
  const float d = glm::length(Horizontal(contact.point - (transform().position() + capsuleCollider->center())));
  const Vector3 away = engine::Normalized(Horizontal(contact.normal));
  transform().SetPosition(transform().position() + away * (radiusCapsule - d + 0.1f));
}

void Player::OnCollisionStay(const engine::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag(names::kBallTag)) return;
  if (temporallyUnselectable) return;
  TouchBall();
}

void Player::TouchBall() {
  Ball->isPassing = false;
  Ball->passingDest = nullptr;
  engine::Transform& ball = Ball->transform();
  if (state == State::TACKLE) ball.SetPosition(ball.position() + transform().forward());
  const float height = transform().InverseTransformPoint(ball.position()).y;
  if (state == State::WAITING_FOR_PASS) {
    // The wait ends now; the ball is taken at the next step of the same contact.
    state = prevState;
    prevState = State::WAITING_FOR_PASS;
    return;
  }
  if (height >= kTakeBallHeight) return;  // in the air
  ball.SetRotation(engine::kIdentity);
  Ball->owner = &gameObject();
  if (gameObject().CompareTag(names::kAwayPlayerTag) && !actor::IsClipPlaying(animation_, "tackle"))
    state = State::OPONENT_ATTACK;
}

// ---------------------------------------------------------------------------------------------
// On-screen bars

void Player::OnGUI() {
  // The result panel stands over the last picture of the match, and the pause menu, a training
  // objective or result over a still one (the controls are off then): nobody is being played.
  if (coreGame && coreGame->end) return;
  if (coreGame && coreGame->Control_Input && !coreGame->Control_Input->activeInHierarchy()) return;
  DrawShotPowerBar();  // its width at the release picks the shot's clip, so it runs unseen too
  DrawStaminaBar();
}

void Player::DrawShotPowerBar() {
  if (Ball->timeShootButtonPressed <= 0) return;
  if (!OwnsBall() || Ball->inputPlayer != &gameObject()) return;
  // Any held shoot input charges the bar: key X, the on-screen flag, or "Fire2", which the match
  // scene's shoot button, a gamepad and the autoplay bot hold. Read only the flag and X, touch
  // shots would never reach the high shot.
  if (!Ball->bShootButton) return;
  const Vector3 anchor = headTransform->position() + Vector3(0, 0.8f, 0);
  // The bar shows the width measured at the previous drawing.
  PlayerBars::Draw(barTexture, anchor, static_cast<float>(barPosition), 10);
  barPosition = PlayerBars::ShotPowerWidth(Ball->timeShootButtonPressed);
}

void Player::DrawStaminaBar() {
  // Only seen: a run that draws nothing leaves it out.
  if (!engine::Engine::ComputesUnseen()) return;
  if (!OwnsBall() && Ball->inputPlayer != &gameObject()) return;
  const Vector3 anchor = headTransform->position() + Vector3(0, 1, 0);
  PlayerBars::SetStaminaColour(stamina);
  PlayerBars::Draw(barStaminaTexture, anchor, static_cast<float>(PlayerBars::StaminaWidth(stamina)), 4);
}

// ---------------------------------------------------------------------------------------------
// Small helpers

bool Player::IsHome() const { return gameObject().CompareTag(names::kHomePlayerTag); }

bool Player::OwnsBall() const { return Ball->owner == &gameObject(); }

void Player::RestoreCapsuleHeight() { capsuleCollider->SetHeight(originalCapsuleHeight); }

Vector3 Player::BallPosition() const { return Ball->transform().position(); }

engine::Rigidbody* Player::BallBody() const { return Ball->body(); }

}  // namespace game
