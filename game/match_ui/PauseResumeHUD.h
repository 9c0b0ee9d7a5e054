#pragma once
// A pause toggle button that only flips the time scale and its own face; it keeps its own flag.
#include <memory>

#include "engine/core/Component.h"

namespace game {

class PauseResumeHUD : public engine::Component {
 public:
  bool bPaused = false;

  void Awake() override;
  void Start() override;
  /// Pauses (time scale 0, the continue face) or resumes (time scale 1, the pause face).
  void OnClick();

 private:
  void ShowFace(bool pausedFace);
};

}  // namespace game
