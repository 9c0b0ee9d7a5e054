/*
 * Turns the stored stadium index into a scene look; an index outside kOffers, such as 4 or -1,
 * logs a warning and gives the default stadium's look.
 */
#include "game/shared/Stadiums.h"

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/shared/StoreKeys.h"

namespace game::stadiums {

const char* SelectedLook() {
  const int chosen = engine::Store::GetInt(keys::Selected_Stadium, kDefaultStadium);
  if (chosen >= 0 && chosen < kCount) return kOffers[chosen].look;
  engine::Log::Warning("\"", keys::Selected_Stadium, "\" holds ", chosen, ", no stadium: playing stadium ",
                       kDefaultStadium);
  return kOffers[kDefaultStadium].look;
}

}  // namespace game::stadiums
