#pragma once
// A goalkeeper of either side: guards its line facing the ball, comes out for a loose or an
// opponent's ball, catches by height, dives at fast shots and throws the ball back into play.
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
class Rigidbody;
class ParticleSystem;
class PhysicsWorld;
class Transform;
struct Collision;
}  // namespace engine

namespace game {

class Ball;
class CoreGame;
class Goal;

class GoalKeeper : public engine::Component {
 public:
  using GoalKeeper_State = game::GoalKeeper_State;

  /// The dive clips, one a dive state.
  static constexpr const char* kDiveClips[] = {"gk_clear_left_up", "gk_clear_right_up", "gk_clear_left_down",
                                               "gk_clear_right_down"};

  GoalKeeper();

  std::shared_ptr<engine::AudioClip> hitGround;
  std::shared_ptr<engine::AudioClip> kick;
  float accelerationValue = 3;
  GoalKeeper_State state = GoalKeeper_State::RESTING;
  bool despeje = false;
  game::Goal* goal = nullptr;
  engine::Transform* centro_campo = nullptr;
  game::Ball* Ball = nullptr;
  engine::Vector3 initial_Position{0};
  engine::Transform* hand_bone = nullptr;
  float timeToSacar = 1;
  engine::CapsuleCollider* capsuleCollider = nullptr;
  engine::Transform* headTransform = nullptr;
  float currentAcceleration = 0;
  engine::ParticleSystem* smoke = nullptr;
  float radiusCapsule = 0;
  engine::Quaternion initialRotation{engine::kIdentity};
  CoreGame* coreGame = nullptr;
  float altura = 0;
  float distanceToJump = 0;
  std::vector<engine::GameObject*> players;
  std::vector<engine::GameObject*> oponents;

  // ---- Engine hooks
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;

  GoalKeeper_State GetState() const { return state; }
  void SetState(GoalKeeper_State s) { state = s; }

  void _eventHitGround();
  void TurnControlPlayer(engine::Vector3 target);
  void SelectWalkOrPlay(float x);
  /// The team-mate to throw to: see the throw rule.
  engine::GameObject* SearchPlayerNearBall(const std::vector<engine::GameObject*>& list) const;
  /// Chooses the throw's receiver and returns its position.
  engine::Vector3 SetPlayerToPassWithHand();
  /// Depth-first search for a bone by name under current.
  static engine::Transform* SearchHierarchyForBone(engine::Transform* current, const std::string& name);

  /// Whether a dive clip plays on the keeper's Animation.
  bool IsDiving() const;
  /// True for the four dive states.
  static bool IsDiveState(GoalKeeper_State s);
  /// The dive clip of a dive state; null for any other state.
  static const char* DiveClip(GoalKeeper_State s);

 private:
  // ---- State step
  void Guard();
  void GoBackToLine();
  void ComeOut();
  void HoldCatch(const char* clip, float ahead);
  void HoldLowCatch();
  void RiseWithBall();
  void ThrowBall();
  void Dive();

  // ---- After the frame
  void TurnHeadToBall();

  // ---- Contacts
  void CatchByHeight();
  void PushOutOfPlayer(const engine::Collision& collision);

  // ---- Small pieces shared by the states
  /// Side the keeper plays for: its own team-mates and the tag of an opponent carrier.
  const std::vector<engine::GameObject*>& OwnSide() const;
  const char* OpponentTag() const;
  /// Speed factor of coming out at a loose ball for the controller's difficulty.
  float ComeOutSpeed() const;
  /// Stands the capsule up with its centre at hip height.
  void StandCapsule();
  /// Turns to face a world point at the keeper's own height.
  void FaceFlat(engine::Vector3 point);
  void MoveForward(float speed);
  engine::Rigidbody* BallBody() const;
  void SetBallKinematic(bool kinematic);
  /// Puts the ball at the hand bone plus an offset along the given direction, with the hand's rotation.
  void HoldBallAtHand(engine::Vector3 direction, float offset);
  void OwnBall();
  void KeepHeldBallApart();

  engine::Animation* animation_ = nullptr;
  // The scene's physics, which outlives its objects: found once, since finding it compares type names.
  engine::PhysicsWorld* physics_ = nullptr;
  actor::ClipState running_{"running"};
  actor::ClipState guardRest_{"gk_guard_rest"};
  // One a dive clip, in kDiveClips' order.
  actor::ClipState dives_[4] = {actor::ClipState(kDiveClips[0]), actor::ClipState(kDiveClips[1]),
                                actor::ClipState(kDiveClips[2]), actor::ClipState(kDiveClips[3])};
};

}  // namespace game
