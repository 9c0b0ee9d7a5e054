#pragma once
// The centre of a keeper's permitted area: a keeper that has strayed more than 5 from it, and is
// not in the middle of a dive, is sent back to its line.
#include "engine/core/Component.h"

namespace game {

class CoreGame;
class GoalKeeper;

class Area : public engine::Component {
 public:
  /// Farthest a keeper may be from the area's centre, in world units.
  static constexpr float kLeash = 5;

  /// The keeper this area belongs to (set in the scene).
  GoalKeeper* goalkeeper = nullptr;
  /// The scene's controller; taken before the first frame unless the scene set it.
  CoreGame* coreGame = nullptr;

  void Start() override;
  void Update() override;
};

}  // namespace game
