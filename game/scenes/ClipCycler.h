#pragma once
// Plays every clip of its object's Animation in turn and names the clip on screen (the preview).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {
class Animation;
}

namespace game {

class ClipCycler : public engine::Component {
 public:
  /// Seconds each looping clip is shown; clips that play once are shown for their length plus a pause.
  float loopSeconds = 2.5f;
  /// Where the clip's name is written: the middle of its box as a share of the screen's width,
  /// and its top in pixels of a 720-line screen (the box and its text grow with the screen).
  float labelCentre = 0.25f, labelTop = 40;
  /// Written before the clip's name.
  std::string caption;

  void Start() override;
  void Update() override;
  void OnGUI() override;

  /// The box the clip's name is written in on this screen, in GUI pixels (origin top-left).
  engine::Rect LabelRect() const;

 private:
  void PlayCurrent();

  engine::Animation* animation_ = nullptr;
  std::vector<std::string> clips_;
  size_t current_ = 0;
  float shownFor_ = 0;
  float showLength_ = 0;
};

}  // namespace game
