#pragma once
// The settings panel: the music and sound sliders, which show the stored volumes when the panel
// opens and store every change, and the difficulty the match controller reads.
#include <array>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace game {

class Settings : public engine::Component {
 public:
  /// The difficulty names in order; each has a button "Set_Difficulty <name>".
  static constexpr std::array<const char*, 3> kDifficulties = {"Easy", "Medium", "Hard"};

  engine::Slider* Slider_Music = nullptr;
  engine::Slider* Slider_Sound = nullptr;
  /// The difficulty buttons, in the order of kDifficulties; the chosen one is lit.
  std::array<engine::Button*, 3> Difficulty_Buttons{};

  void Awake() override;
  void OnEnable() override;

  void Set_Music_Volume(const engine::Slider& slider);
  void Set_Sound_Volume(const engine::Slider& slider);
  /// Stores the difficulty (one of kDifficulties) and lights its button.
  void Set_Difficulty(const std::string& difficulty);

 private:
  void ShowDifficulty();
};

}  // namespace game
