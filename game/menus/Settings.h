#pragma once
// The settings panel: the music and sound sliders, which show the stored volumes when the panel
// opens and store every change, the difficulty the match controller reads, and the picture's
// quality, which the renderer takes at once.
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
  /// The quality names in order; each has a button "Set_Quality <name>".
  static constexpr std::array<const char*, 3> kQualities = {"performance", "balanced", "sharp"};
  /// The quality buttons, in the order of kQualities; the chosen one is lit.
  std::array<engine::Button*, 3> Quality_Buttons{};

  /// Hands the stored quality to the renderer (balanced when none or an unknown one is stored).
  static void ApplyStoredQuality();

  void Awake() override;
  void OnEnable() override;

  void Set_Music_Volume(const engine::Slider& slider);
  void Set_Sound_Volume(const engine::Slider& slider);
  /// Stores the difficulty (one of kDifficulties) and lights its button.
  void Set_Difficulty(const std::string& difficulty);
  /// Stores the quality (one of kQualities), applies it and lights its button.
  void Set_Quality(const std::string& quality);

 private:
  void ShowDifficulty();
  void ShowQuality();
};

}  // namespace game
