/*
 * Scales each turn by deltaTime, so the rate holds at any frame rate.
 */
#include "game/players/myfill.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void myfill::Update() { transform().Rotate({0, 0, degreesPerSecond * engine::Time::deltaTime}, engine::Space::Self); }

}  // namespace game
