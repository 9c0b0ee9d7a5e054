/*
 * Makes the click reachable by the operation name "OnPointerClick"; running it changes nothing.
 */
#include "game/match_ui/OnClickDown.h"

namespace game {

OnClickDown::OnClickDown() { DefineOperation("OnPointerClick", [this] { OnPointerClick(); }); }

}  // namespace game
