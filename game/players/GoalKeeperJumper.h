#pragma once
// Sits on the dive trigger in front of a keeper (a child of the keeper's object) and decides,
// when the ball flies into it, whether and which way the keeper dives.
#include "engine/core/Component.h"

namespace engine {
class Collider;
}

namespace game {

class CoreGame;
class GoalKeeper;

class GoalKeeperJumper : public engine::Component {
 public:
  /// The keeper on the trigger's parent; taken before the first frame unless the scene set it.
  GoalKeeper* goalKeeper = nullptr;
  /// The scene's controller; taken before the first frame unless the scene set it.
  CoreGame* coreGame = nullptr;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  /// Sideways reach of a dive per second for the controller's difficulty.
  float DiveReach() const;
};

}  // namespace game
