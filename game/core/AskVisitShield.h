#pragma once
// Shows the shield of the away team (the stored "Visit") on the object's image.
#include "game/core/AskLocalShield.h"

namespace game {

class AskVisitShield : public AskLocalShield {
 public:
  AskVisitShield() : AskLocalShield("Visit") {}
};

}  // namespace game
