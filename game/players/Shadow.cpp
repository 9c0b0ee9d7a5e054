/*
 * Overwrites the rotation every LateUpdate, so turns never add up.
 */
#include "game/players/Shadow.h"

#include "engine/core/Transform.h"

namespace game {

void Shadow::LateUpdate() { transform().SetEulerAngles({-90, 0, 0}); }

}  // namespace game
