/*
 * Reads the team names from the store on each call and keeps no copy, with separate defaults for
 * home and away.
 */
#include "game/shared/PlayerChoice.h"

#include "engine/store/Store.h"
#include "game/shared/StoreKeys.h"

namespace game {

std::string PlayerChoice::HomeTeam() { return engine::Store::GetString(keys::Local, keys::kDefaultLocalTeam); }
std::string PlayerChoice::AwayTeam() { return engine::Store::GetString(keys::Visit, keys::kDefaultVisitTeam); }

}  // namespace game
