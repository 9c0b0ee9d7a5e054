#include "game/menus/Settings.h"

#include "engine/render/RenderScale.h"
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
    DefineOperation(std::string("Set_Difficulty ") + difficulty, [this, difficulty] { Set_Difficulty(difficulty); });
  }
  for (const char* quality : kQualities) {
    DefineOperation(std::string("Set_Quality ") + quality, [this, quality] { Set_Quality(quality); });
  }
}

// The volumes are read without a default: before any volume follower has run they show 0.
void Settings::OnEnable() {
  if (Slider_Music) Slider_Music->SetValueWithoutNotify(ReadVolume(keys::Music));
  if (Slider_Sound) Slider_Sound->SetValueWithoutNotify(ReadVolume(keys::Sound));
  ShowDifficulty();
  ShowQuality();
}

void Settings::Set_Music_Volume(const engine::Slider& slider) { engine::Store::SetFloat(keys::Music, slider.value()); }

void Settings::Set_Sound_Volume(const engine::Slider& slider) { engine::Store::SetFloat(keys::Sound, slider.value()); }

void Settings::Set_Difficulty(const std::string& difficulty) {
  interactivesound::ClickIfPresent();
  engine::Store::SetString(keys::LevelOfDifficulty, difficulty);
  ShowDifficulty();
}

void Settings::Set_Quality(const std::string& quality) {
  interactivesound::ClickIfPresent();
  engine::Store::SetString(keys::RenderQuality, quality);
  ApplyStoredQuality();
  ShowQuality();
}

void Settings::ApplyStoredQuality() {
  const std::string stored = engine::Store::GetString(keys::RenderQuality, "");
  engine::RenderScale::quality = engine::QualityNamed(stored).value_or(engine::RenderQuality::Balanced);
}

namespace {

// Lights the button of the chosen name among a row of them.
template <size_t N>
void LightChosen(const std::array<engine::Button*, N>& buttons, const std::array<const char*, N>& names,
                 std::string_view chosen) {
  for (size_t i = 0; i < N; ++i) {
    engine::Button* button = buttons[i];
    if (!button) continue;
    auto* image = button->gameObject().GetComponent<engine::Image>();
    if (image) image->color = chosen == names[i] ? uikit::kGreen : engine::Color(0.25f, 0.29f, 0.38f, 1);
  }
}

}  // namespace

void Settings::ShowDifficulty() {
  LightChosen(Difficulty_Buttons, kDifficulties,
              engine::Store::GetString(keys::LevelOfDifficulty, keys::kDefaultDifficulty));
}

void Settings::ShowQuality() {
  LightChosen(Quality_Buttons, kQualities, engine::QualityName(engine::RenderScale::quality));
}

}  // namespace game
