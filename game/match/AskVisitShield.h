#pragma once
// Shows the shield of the away team (the stored "Visit") on the object's image.
#include "game/match/AskLocalShield.h"
#include "game/shared/StoreKeys.h"

namespace game {

class AskVisitShield : public AskLocalShield {
 public:
  AskVisitShield() : AskLocalShield(keys::Visit) {}
};

}  // namespace game
