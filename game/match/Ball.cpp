/*
 * Drives the ball through three stages. The frame update samples input, then picks the controlled
 * home player and the away chaser while the match is in play; the physics step carries the ball
 * with its owner or steers a pass; the late update drops the shadow beneath the final position.
 * Owner, input player and button fields are the state shared with the players. Contacts add sound
 * and decide some training exercises, whose results arrive through delayed operations.
 */
#include "game/match/Ball.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/CoreGame.h"
#include "game/match/MatchHooks.h"
#include "game/match/RotateSelector.h"
#include "game/match_ui/Joystick_Script.h"
#include "game/players/GoalKeeper.h"
#include "game/players/Player.h"
#include "game/shared/Names.h"
#include "game/shared/PlayerChoice.h"

namespace game {

using engine::GameObject;
using engine::Input;
using engine::KeyCode;
using engine::Vector3;

namespace {

// Nearest-player bounds: a player at the bound or farther is never chosen.
constexpr float kSelectionBound = 1000000;
constexpr float kChaserBound = 100000;
constexpr float kReselectSeconds = 0.5f;
constexpr float kMarkerLift = 0.1f;
constexpr float kShadowHeight = 0.1f;
constexpr float kCarryDistance = 0.8f;
constexpr float kCarryPull = 0.2f;
constexpr float kRollDegreesPerAcceleration = 20;
constexpr float kPassSteering = 2.5f;
// A contact at this relative speed or above plays at full volume.
constexpr float kLoudestContactSpeed = 30;

// SelectHomePlayer runs each frame, so without this list it would overwrite a pass, shot or tackle
// under way with CONTROLLING.
bool IsBusyForSelection(Player_State s) {
  switch (s) {
    case Player_State::PASSING:
    case Player_State::SHOOTING:
    case Player_State::PICK_BALL:
    case Player_State::CHANGE_DIRECTION:
    case Player_State::TACKLE:
    case Player_State::WAITING_FOR_PASS: return true;
    default: return false;
  }
}

// An away player in one of these states is neither reset nor chosen as chaser, so the action can
// finish.
bool IsBusyForChase(Player_State s) { return s == Player_State::TACKLE || s == Player_State::WAITING_FOR_PASS; }

}  // namespace

// Invoke looks these operations up by name, so the strings here must match those used in the
// contact code.
Ball::Ball() {
  DefineOperation("Level_win_for_Level_2_Training_Mode", [this] { Level_win_for_Level_2_Training_Mode(); });
  DefineOperation("Level_Failed_Training_Mode", [this] { Level_Failed_Training_Mode(); });
}

void Ball::Awake() {
  MakeLive(this);
  isPassing = false;
  if (GameObject* shadow = scene().FindWithTag(names::kShadowBallTag)) shadowBall = &shadow->transform();
}

void Ball::Start() {
  bShootButton = false;
  if (GameObject* stick = scene().FindWithTag(names::kJoystickTag)) joystick = stick->GetComponent<Joystick_Script>();
  if (GameObject* marker = scene().FindWithTag(names::kPlayerSelectedTag)) blobPlayerSelected = &marker->transform();
  // A ball the scene left unlinked falls back on the live CoreGame, which registers itself in its
  // own Awake.
  if (!coreGame) coreGame = CoreGame::Instance;
}

// ---- Each frame

void Ball::Update() {
  // Sampled ahead of the state checks, so the input fields stay current in each match state.
  SampleControls();
  if (!coreGame) return;
  if (coreGame->state == CoreGame::InGameState::TRAINING) FollowTrainingPlayer();
  if (coreGame->state != CoreGame::InGameState::PLAYING) return;
  SelectHomePlayer();
  // The chaser is sent for a loose ball or one held by the home side; when an away player owns it,
  // nobody is sent.
  if (!owner || owner->CompareTag(names::kHomePlayerTag)) SendAwayChaser();
}

void Ball::SampleControls() {
  fVertical = Input::GetAxis("Vertical");
  fHorizontal = Input::GetAxis("Horizontal");
  bPassButton = Input::GetKey(KeyCode::Z) || pressiPhonePassButton || Input::GetButton("Fire1");
  bShootButton = Input::GetKey(KeyCode::X) || pressiPhoneShootButton || Input::GetButton("Fire2");
  const bool shootLetGo = Input::GetKeyUp(KeyCode::X) || Input::GetButtonUp("Fire2");
  // A shot is let go only by the player who was holding the ball while it was charged.
  if (shootLetGo && playerPressing_ == owner) pressiPhoneShootButtonEnded = true;
  // The charge time restarts from zero on the first frame without the button, so two short presses
  // never add up to a long one.
  if (!bShootButton) {
    timeShootButtonPressed = 0;
    return;
  }
  // A press made while the ball is loose keeps the previously remembered player.
  if (owner) playerPressing_ = owner;
  timeShootButtonPressed += engine::Time::deltaTime;
}

void Ball::FollowTrainingPlayer() {
  if (coreGame->players.empty()) return;
  inputPlayer = coreGame->players.front();
  if (inputPlayer) PlaceMarkerAt(*inputPlayer);
}

void Ball::SelectHomePlayer() {
  timeToSelectAgain += engine::Time::deltaTime;
  // The choice changes at most about twice a second, which keeps control from flickering between
  // two players at similar distances. The marker below still follows the chosen player each frame.
  if (timeToSelectAgain > kReselectSeconds) {
    // Only the choice made now is kept, so the nearest is looked for only now.
    GameObject* nearest = NearestSelectable(coreGame->players, kSelectionBound);
    inputPlayer = nearest;
    timeToSelectAgain = 0;
    lastCandidatePlayer = nearest;
  }
  if (!inputPlayer || !lastCandidatePlayer || !inputPlayer->CompareTag(names::kHomePlayerTag)) return;
  PlaceMarkerAt(*lastCandidatePlayer);
  Player* controlled = inputPlayer->GetComponent<Player>();
  if (!controlled) return;
  if (RotateSelector* selector = MarkerSelector()) selector->player = controlled;
  if (!IsBusyForSelection(controlled->state)) controlled->SetState(Player_State::CONTROLLING);
}

// Every eligible away player first goes back to MOVE_AUTOMATIC, and only after the loop does the
// nearest get STOLE_BALL. With distances 12, 7 and 9 the second one chases, and a former chaser
// who is no longer nearest drops back by itself.
void Ball::SendAwayChaser() {
  Player* chaser = nullptr;
  float best = kChaserBound;
  for (GameObject* object : coreGame->oponents) {
    Player* p = object ? object->GetComponent<Player>() : nullptr;
    if (!p || p->temporallyUnselectable || IsBusyForChase(p->state)) continue;
    p->SetState(Player_State::MOVE_AUTOMATIC);
    const float d = LocalDistance(*object);
    if (d < best) {
      best = d;
      chaser = p;
    }
  }
  if (chaser) chaser->SetState(Player_State::STOLE_BALL);
}

GameObject* Ball::NearestSelectable(const std::vector<GameObject*>& list, float bound) const {
  GameObject* nearest = nullptr;
  float best = bound;
  for (GameObject* object : list) {
    const Player* p = object ? object->GetComponent<Player>() : nullptr;
    if (!p || p->temporallyUnselectable) continue;
    const float d = LocalDistance(*object);
    if (d < best) {
      best = d;
      nearest = object;
    }
  }
  return nearest;
}

// Measured in the ball's own space, so the ball's scale affects the number; the bounds are
// compared in that same space.
float Ball::LocalDistance(const GameObject& player) const {
  return glm::length(transform().InverseTransformPoint(player.transform().position()));
}

void Ball::PlaceMarkerAt(const GameObject& player) {
  if (!blobPlayerSelected) return;
  blobPlayerSelected->SetPosition(player.transform().position() + Vector3(0, kMarkerLift, 0));
}

RotateSelector* Ball::MarkerSelector() const {
  return blobPlayerSelected ? blobPlayerSelected->gameObject().GetComponent<RotateSelector>() : nullptr;
}

// ---- Each physics step

void Ball::FixedUpdate() {
  CarryAtOwnersFeet();
  // The force grows with the remaining gap: 4 units from the destination it is 10, and it fades as
  // the ball arrives.
  if (isPassing && passingDest) PullToward(kPassSteering * (passingDest->position() - transform().position()));
}

void Ball::CarryAtOwnersFeet() {
  // A goalkeeper's ball is not carried here, and a tackling owner does not pull it along either.
  if (!owner || owner->GetComponent<GoalKeeper>()) return;
  Player* carrier = owner->GetComponent<Player>();
  if (!carrier || carrier->state == Player_State::TACKLE) return;
  const engine::Transform& feet = owner->transform();
  // The ball rolls about the owner's sideways axis, by 40 degrees a step at acceleration 2. Below
  // the threshold its spin is stopped, so it does not turn in front of a standing player.
  if (carrier->currentAcceleration > 0.1f) {
    transform().Rotate(feet.right() * (kRollDegreesPerAcceleration * carrier->currentAcceleration), engine::Space::World);
  } else {
    StopSpinning();
  }
  // Our players stand with their origin on the grass, so the carried ball rides one radius above
  // it; pulled to the feet themselves it would sink into the ground and the next kick would
  // bounce it off the pitch.
  const Vector3 inFront = feet.position() + kCarryDistance * feet.forward() + Vector3(0, OwnRadius(), 0);
  // Each step closes a fifth of the gap, so a distance of 1 becomes 0.8, then 0.64: the ball
  // trails the feet instead of snapping to them.
  transform().SetPosition(engine::Lerp(transform().position(), inFront, kCarryPull));
  // Halved from the original height, not the current one; otherwise repeated steps would shrink
  // the capsule from 2 to 1, 0.5 and so on.
  SetCapsuleHeight(*carrier, carrier->originalCapsuleHeight * 0.5f);
}

// ---- After all frame updates

void Ball::LateUpdate() {
  if (!shadowBall) return;
  const Vector3 p = transform().position();
  shadowBall->SetPositionAndRotation({p.x, kShadowHeight, p.z}, engine::kIdentity);
}

// ---- Contacts

void Ball::OnCollisionEnter(const engine::Collision& collision) {
  GameObject* other = collision.gameObject;
  // An owned ball is pushed back along the contact normal by one and a half radii, since the
  // carrying would otherwise keep pressing it into the scenery.
  if (other && other->CompareTag(names::kScenaryTag) && owner && !collision.contacts.empty()) {
    transform().SetPosition(transform().position() + collision.contacts.front().normal * (1.5f * OwnRadius()));
  }
  // Once the exercise is won, a later touch of the keeper no longer schedules a failure.
  if (PlayerChoice::IsExercise(5) && other && other->name() == names::kHomeKeeperObject && !gameWin) {
    Invoke("Level_Failed_Training_Mode", 0.5f);
  }
  ++player_collider;
  if (PlayerChoice::IsExercise(2)) CountTrainingTouch();
  PlayContactSound(glm::length(collision.relativeVelocity));
}

void Ball::CountTrainingTouch() {
  if (coreGame && coreGame->players.size() > 1) inputPlayer = coreGame->players[1];
  // Tested for equality so that the third and later contacts do not schedule the win again.
  if (player_collider == 2) Invoke("Level_win_for_Level_2_Training_Mode", 1.5f);
}

// Contacts at speed 1 or less are silent; 15 plays at half volume and 45 is clamped to full.
void Ball::PlayContactSound(float speed) {
  if (speed <= 1) return;
  auto* source = gameObject().GetComponent<engine::AudioSource>();
  if (!source) return;
  source->volume = engine::Clamp01(speed / kLoudestContactSpeed);
  source->Play();
}

// ---- Training results

void Ball::Level_win_for_Level_2_Training_Mode() {
  gameWin = true;
  if (!coreGame) return;
  if (GameObject* panel = coreGame->completepanel) {
    panel->SetActive(true);
    panel->transform().SetLocalScale(Vector3(1));
  }
  MatchHooks::ExerciseResultShown();
  SwitchOffMatchControls();
  for (GameObject* star : coreGame->Win_Stars) {
    if (star) star->SetActive(true);
  }
  // Slows game time to a near standstill while the result shows, so this comes after the panel and
  // stars are set up.
  engine::Time::timeScale = 0.00001f;
}

void Ball::Level_Failed_Training_Mode() {
  if (coreGame) {
    SwitchOffMatchControls();
    if (coreGame->Level_failed_Screen) coreGame->Level_failed_Screen->SetActive(true);
  }
  engine::Time::timeScale = 0.000001f;
}

// Callers must have checked coreGame first, as it is used here directly.
void Ball::SwitchOffMatchControls() {
  if (coreGame->Control_Input) coreGame->Control_Input->SetActive(false);
  if (coreGame->Player_Team_to_Off) coreGame->Player_Team_to_Off->SetActive(false);
}

void Ball::SetAllPlayersBall() {
  if (!coreGame) return;
  for (const auto* side : {&coreGame->players, &coreGame->oponents}) {
    for (GameObject* object : *side) {
      if (Player* p = object ? object->GetComponent<Player>() : nullptr) p->Ball = this;
    }
  }
  coreGame->Ball = this;
}

// ---- The rigid body and colliders

engine::Rigidbody* Ball::body() const { return gameObject().GetComponent<engine::Rigidbody>(); }

void Ball::StopSpinning() {
  if (engine::Rigidbody* b = body()) b->SetAngularVelocity(Vector3(0));
}

void Ball::PullToward(Vector3 force) {
  if (engine::Rigidbody* b = body()) b->AddForce(force, engine::ForceMode::Force);
}

void Ball::SetCapsuleHeight(Player& carrier, float height) {
  engine::CapsuleCollider* capsule = carrier.capsuleCollider;
  if (!capsule) capsule = carrier.gameObject().GetComponent<engine::CapsuleCollider>();
  if (capsule) capsule->SetHeight(height);
}

// Without a sphere collider the radius is 0, so the carried ball gets no lift and the scenery push
// has no length.
float Ball::OwnRadius() const {
  const auto* sphere = gameObject().GetComponent<engine::SphereCollider>();
  return sphere ? sphere->radius() : 0;
}

}  // namespace game
