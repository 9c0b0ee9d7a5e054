#pragma once
// Plays every clip of its object's Animation in turn and names the clip on screen (the preview).
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animation;
}

namespace game {

class ClipCycler : public engine::Component {
 public:
  /// Seconds each looping clip is shown; clips that play once are shown for their length plus a pause.
  float loopSeconds = 2.5f;
  /// Where the clip's name is written, in GUI pixels from the top-left.
  float labelX = 40, labelY = 40;
  /// Written before the clip's name.
  std::string caption;

  void Start() override;
  void Update() override;
  void OnGUI() override;

 private:
  void PlayCurrent();

  engine::Animation* animation_ = nullptr;
  std::vector<std::string> clips_;
  size_t current_ = 0;
  float shownFor_ = 0;
  float showLength_ = 0;
};

}  // namespace game
