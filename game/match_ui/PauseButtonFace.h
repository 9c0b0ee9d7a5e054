#pragma once
// The face of the match's pause button: the pause sign while the match runs, the play sign while
// it is paused, whichever way the pause came (the button, the "Pause" input, the back key, the app
// going to the background).
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Image;
class UiTexture;
}  // namespace engine

namespace game {

class PauseScript;

class PauseButtonFace : public engine::Component {
 public:
  /// The pause whose state the face shows (scene data).
  PauseScript* pauseScript = nullptr;
  /// The image showing the face (scene data).
  engine::Image* icon = nullptr;
  std::shared_ptr<engine::UiTexture> pauseSprite;
  std::shared_ptr<engine::UiTexture> continueSprite;

  void Start() override;
  void LateUpdate() override;
};

}  // namespace game
