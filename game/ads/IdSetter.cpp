/*
 * A press only stores ID in the live reward manager; paying reads it later.
 */
#include "game/ads/IdSetter.h"

#include "game/ads/RewardManager.h"

namespace game {

IdSetter::IdSetter() {
  DefineOperation("GetId", [this] { GetId(); });
}

void IdSetter::GetId() {
  if (RewardManager::Instance) RewardManager::Instance->_ID = ID;
}

}  // namespace game
