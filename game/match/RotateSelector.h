#pragma once
// The selection marker under the controlled player; it lies flat and points along the stick.
#include "engine/core/Component.h"

namespace game {

class CoreGame;
class Player;

class RotateSelector : public engine::Component {
 public:
  Player* player = nullptr;
  CoreGame* coreGame = nullptr;
  void Start() override;
  void Update() override;
};

}  // namespace game
