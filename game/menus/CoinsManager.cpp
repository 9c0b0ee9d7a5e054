/*
 * Reads the balance from the store anew on each update and keeps no copy, so code that changes the
 * total needs no reference to this display.
 */
#include "game/menus/CoinsManager.h"

#include <string>

#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/shared/Counts.h"
#include "game/shared/StoreKeys.h"

namespace game {

CoinsManager::CoinsManager() {
  DefineOperation("GetFreeCoins", [this] { GetFreeCoins(); });
}

void CoinsManager::Start() {
  MakeLive(this);
  Require("CoinsManager", {{"coinsText", coinsText}});
}

void CoinsManager::Update() { coinsText->text = std::to_string(engine::Store::GetInt(keys::Total_Coins)); }

void CoinsManager::GetFreeCoins() { AddToCount(keys::Total_Coins, kFreeCoins); }

}  // namespace game
