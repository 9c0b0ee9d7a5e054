#pragma once
// The match ball: the physical ball, the meeting point of the human's input and the players
// (it samples the touch controls into plain fields), the chooser of the controlled home player
// and of the computer's chaser, and the carrier that keeps the ball at its owner's feet.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Rigidbody;
class Transform;
struct Collision;
}  // namespace engine

namespace game {

class CoreGame;
class Joystick_Script;
class Player;
class RotateSelector;

class Ball : public engine::Component, public engine::LiveInstance<Ball> {
 public:
  Ball();

  engine::GameObject* owner = nullptr;
  engine::GameObject* inputPlayer = nullptr;
  engine::Transform* shadowBall = nullptr;
  engine::Transform* blobPlayerSelected = nullptr;
  float timeToSelectAgain = 0;
  engine::GameObject* lastCandidatePlayer = nullptr;
  float fHorizontal = 0;
  float fVertical = 0;
  bool bPassButton = false;
  bool bShootButton = false;
  bool pressiPhoneShootButton = false;
  bool pressiPhonePassButton = false;
  bool pressiPhoneShootButtonEnded = false;
  Joystick_Script* joystick = nullptr;
  CoreGame* coreGame = nullptr;
  float timeShootButtonPressed = 0;
  bool isPassing = false;
  engine::Transform* passingDest = nullptr;
  int player_collider = 0;
  bool gameWin = false;

  /// The owner at the moment the shoot input was last held.
  engine::GameObject* playerPressing() const { return playerPressing_; }
  void SetPlayerPressing(engine::GameObject* p) { playerPressing_ = p; }
  /// The ball's rigid body; null in a scene that gives it none.
  engine::Rigidbody* body() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  void Level_win_for_Level_2_Training_Mode();
  void Level_Failed_Training_Mode();
  void SetAllPlayersBall();
  void ChangeOwnerPhoton() {}

 private:
  // Each frame
  void SampleControls();
  void FollowTrainingPlayer();
  void SelectHomePlayer();
  void SendAwayChaser();
  engine::GameObject* NearestSelectable(const std::vector<engine::GameObject*>& list, float bound) const;
  float LocalDistance(const engine::GameObject& player) const;
  void PlaceMarkerAt(const engine::GameObject& player);
  RotateSelector* MarkerSelector() const;
  // Physics step and contacts
  void CarryAtOwnersFeet();
  void CountTrainingTouch();
  void PlayContactSound(float speed);
  void SwitchOffMatchControls();
  // What the ball asks of its rigid body and colliders
  void StopSpinning();
  void PullToward(engine::Vector3 force);
  static void SetCapsuleHeight(Player& carrier, float height);
  float OwnRadius() const;

  engine::GameObject* playerPressing_ = nullptr;
};

}  // namespace game
