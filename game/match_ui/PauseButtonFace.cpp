#include "game/match_ui/PauseButtonFace.h"

#include "engine/ui/Image.h"
#include "game/match_ui/PauseScript.h"

namespace game {

void PauseButtonFace::Start() { Require("PauseButtonFace", {{"pauseScript", pauseScript}, {"icon", icon}}); }

// Read each frame rather than told: the pause has several ways in and the face must follow all.
void PauseButtonFace::LateUpdate() { icon->texture = pauseScript->paused ? continueSprite : pauseSprite; }

}  // namespace game
