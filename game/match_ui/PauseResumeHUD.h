#pragma once
// A pause toggle button that only flips the time scale and its own face; it keeps its own flag.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Image;
class UiTexture;
}  // namespace engine

namespace game {

class PauseResumeHUD : public engine::Component {
 public:
  std::shared_ptr<engine::UiTexture> pauseSprite;
  std::shared_ptr<engine::UiTexture> continueSprite;
  bool bPaused = false;

  void Awake() override;
  void Start() override;
  /// Pauses (time scale 0, the continue face) or resumes (time scale 1, the pause face).
  void OnClick();

 private:
  engine::Image* image_ = nullptr;
};

}  // namespace game
