/*
 * Keeps the panel's sliders and difficulty buttons in step with the store. Enabling the panel
 * copies the stored values into the controls, and the handlers write the player's changes back.
 * The difficulty buttons are lit from the stored name, so a choice must be stored before they are
 * redrawn.
 */
#include "game/menus/Settings.h"

#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/shared/Counts.h"
#include "game/shared/StoreKeys.h"
#include "game/shared/UiKit.h"
#include "game/shared/interactivesound.h"

namespace game {

void Settings::Awake() {
  DefineOperation("Set_Music_Volume", [this] {
    if (Slider_Music) Set_Music_Volume(*Slider_Music);
  });
  DefineOperation("Set_Sound_Volume", [this] {
    if (Slider_Sound) Set_Sound_Volume(*Slider_Sound);
  });
  for (const char* difficulty : kDifficulties) {
    // The lambda copies the pointer, which leads to a string literal and so stays valid after the
    // loop.
    DefineOperation(std::string("Set_Difficulty ") + difficulty, [this, difficulty] { Set_Difficulty(difficulty); });
  }
}

// The volumes are read without a default: before any volume follower has run they show 0.
void Settings::OnEnable() {
  // Set without notifying, so that opening the panel does not pass for a change by the player.
  if (Slider_Music) Slider_Music->SetValueWithoutNotify(ReadVolume(keys::Music));
  if (Slider_Sound) Slider_Sound->SetValueWithoutNotify(ReadVolume(keys::Sound));
  ShowDifficulty();
}

void Settings::Set_Music_Volume(const engine::Slider& slider) { engine::Store::SetFloat(keys::Music, slider.value()); }

void Settings::Set_Sound_Volume(const engine::Slider& slider) { engine::Store::SetFloat(keys::Sound, slider.value()); }

void Settings::Set_Difficulty(const std::string& difficulty) {
  interactivesound::ClickIfPresent();
  engine::Store::SetString(keys::LevelOfDifficulty, difficulty);
  ShowDifficulty();
}

void Settings::ShowDifficulty() {
  const std::string chosen = engine::Store::GetString(keys::LevelOfDifficulty, keys::kDefaultDifficulty);
  for (size_t i = 0; i < kDifficulties.size(); ++i) {
    engine::Button* button = Difficulty_Buttons[i];
    if (!button) continue;
    auto* image = button->gameObject().GetComponent<engine::Image>();
    // The comparison is by content, as chosen is a std::string; a stored name outside
    // kDifficulties leaves every button unlit.
    if (image) image->color = chosen == kDifficulties[i] ? uikit::kGreen : engine::Color(0.25f, 0.29f, 0.38f, 1);
  }
}

}  // namespace game
