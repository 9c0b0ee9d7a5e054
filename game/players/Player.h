#pragma once
// A field player of either side. One class serves the player the human steers and every
// computer-driven one; which it is follows from its state and its tag.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/players/Actor.h"
#include "game/shared/ActorStates.h"

namespace engine {
class Animation;
class AudioClip;
class CapsuleCollider;
class ParticleSystem;
class Rigidbody;
class Texture;
class Transform;
struct Collision;
}  // namespace engine

namespace game {

class Ball;
class CoreGame;
class GoalKeeper;

class Player : public engine::Component {
 public:
  using TypePlayer = game::TypePlayer;
  using Player_State = game::Player_State;

  static constexpr float STAMINA_DIVIDER = 64;
  static constexpr float STAMINA_MIN = 0.5f;
  static constexpr float STAMINA_MAX = 1;
  static constexpr float initialDisplacement = 20;

  Player();

  engine::GameObject* core = nullptr;
  float accelerationValue = 3;
  std::shared_ptr<engine::AudioClip> skid;
  std::shared_ptr<engine::AudioClip> pass_sound;
  std::string Name;
  /// The shirt number, as the team file gives it (its number texture's name).
  std::string Number;
  TypePlayer type = TypePlayer::DEFENDER;
  float Speed = 1;
  engine::Vector3 actualVelocityPlayer{0};
  game::Ball* Ball = nullptr;
  std::vector<engine::GameObject*> players;
  std::vector<engine::GameObject*> oponents;
  engine::Vector3 initialPosition{0};
  engine::Vector3 originalPosition{0};
  engine::Transform* goalPosition = nullptr;
  engine::Transform* headTransform = nullptr;
  bool temporallyUnselectable = false;
  float timeToBeSelectable = 1;
  float maxDistanceFromPosition = initialDisplacement;
  float randomDistanceToShoot = 0;
  float originalCapsuleHeight = 0;
  Player_State state = Player_State::PREPARE_TO_KICK_OFF;
  Player_State prevState = Player_State::PREPARE_TO_KICK_OFF;
  float timeToPass = 1;
  CoreGame* coreGame = nullptr;
  std::shared_ptr<engine::Texture> barTexture;
  std::shared_ptr<engine::Texture> barStaminaTexture;
  int barPosition = 0;
  engine::Quaternion initialRotation{engine::kIdentity};
  float stamina = 1;
  float currentAcceleration = 0;
  engine::ParticleSystem* smoke = nullptr;
  float radiusCapsule = 0;
  engine::CapsuleCollider* capsuleCollider = nullptr;
  float periodTimeToFinishWaitForPass = 10;
  float timeToFinishWaitForPass = 1.5f;
  float altura = 0;
  float speedOfOponentAttack = 0;
  float speedOfOponent = 0;
  engine::Vector3 dirGeneral{0};
  float periodTimeToWaitStole = 3;
  float timeToWaitStole = 0;
  GoalKeeper* goalKeeperOponent = nullptr;

  // ---- Engine hooks
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnGUI() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;

  // ---- States
  Player_State GetState() const { return state; }
  void SetState(Player_State s) {
    prevState = state;
    state = s;
  }

  // ---- Movement primitives
  void TurnControlPlayer(engine::Vector3 target);
  void SelectWalkOrPlay(float x);
  void Reposo();
  void MoveInsideLimits(float distBall);
  void PlayerComeBack();

  // ---- Kick events, called by the clips
  void _eventPass();
  void _eventShoot();
  void _eventTackle();

  /// Whether any object of the list stands in front of this player (z above 0 in its frame).
  bool SomeoneInFront(const std::vector<engine::GameObject*>& team_players) const;
  /// Depth-first search for a transform by name, current included; null when none matches.
  static engine::Transform* SearchHierarchyForBone(engine::Transform* current, const std::string& name);

 private:
  // ---- Set-up
  void SetUpClips();
  void TakeDifficulty();
  // ---- The frame's steps
  bool StandsAfterFinalWhistle();
  void StepState();
  void StepPassing();
  void StepShooting();
  void StepMoveAutomatic();
  void StepWaitingForPass();
  // ---- Actions
  void StepControlling();
  void RunWithStick();
  void ReadButtons();
  void StepStoleBall();
  void TryTackle(engine::Vector3 ballLocal);
  void StepOponentAttack();
  void MeasureGoalAndAct();
  void StepTackle();
  void StartTackle();
  engine::GameObject* ChooseReceiver() const;
  void KickPassTo(engine::GameObject& receiver);
  // ---- After the frame and contacts
  void ShiftHomeSpot();
  void TurnHeadToBall();
  void KeepUprightAtHeight();
  void EndPassUnderWay();
  void PushOut(const engine::Collision& collision);
  void TouchBall();
  void DrawShotPowerBar();
  void DrawStaminaBar();
  // ---- Small helpers
  bool IsHome() const;
  bool OwnsBall() const;
  void ReleaseBall();
  void RestoreCapsuleHeight();
  engine::Vector3 BallPosition() const;
  engine::Rigidbody* BallBody() const;
  /// Moves along the forward direction at the given speed for this frame; returns the move.
  engine::Vector3 MoveForward(float unitsPerSecond);
  void Coast();
  void Accelerate(float factor = 1);

  engine::Animation* animation_ = nullptr;
  actor::ClipState running_{"running"};
  CoreGame* coreOfMatch_ = nullptr;  // the controller on `core`: the final whistle and the score
  // KeepUprightAtHeight's last turn and the upright pose it gave: most frames bring no new turn.
  engine::Quaternion uprightFrom_{0, 0, 0, 0};
  engine::Quaternion upright_{engine::kIdentity};
};

}  // namespace game
