#pragma once
// On a button that offers a rewarded advert: chooses the kind of reward the advert pays.
#include "engine/core/Component.h"

namespace game {

class IdSetter : public engine::Component {
 public:
  /// The reward kind (RewardManager::Kind).
  int ID = 0;

  IdSetter();
  /// Button handler: makes ID the reward payer's current kind.
  void GetId();
};

}  // namespace game
