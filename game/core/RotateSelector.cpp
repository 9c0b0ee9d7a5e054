/*
 * Both the start and the frame update have empty bodies.
 */
#include "game/core/RotateSelector.h"

namespace game {

void RotateSelector::Start() {}
void RotateSelector::Update() {}

}  // namespace game
