/*
 * Converts shot-hold time and stamina into bar widths and a colour, then draws a texture at a
 * projected world point. Draw asks BarRect for the rectangle and draws nothing without a texture
 * or a main camera. The only state touched here is the GUI's global colour.
 */
#include "game/players/PlayerBars.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/GUI.h"
#include "game/players/Player.h"

namespace game {

namespace {

constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kYellow{1, 0.92f, 0.016f, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

}  // namespace

// The product is truncated, so 0.25 s gives 32 pixels; the cap is reached just short of half a
// second.
int PlayerBars::ShotPowerWidth(float secondsHeld) { return std::min(static_cast<int>(secondsHeld * 128), 63); }

int PlayerBars::StaminaWidth(float stamina) { return static_cast<int>(stamina * Player::STAMINA_DIVIDER); }

engine::Color PlayerBars::StaminaColour(float stamina, engine::Color current) {
  if (stamina > 0.7f) return kGreen;
  if (stamina > 0.4f && stamina < 0.7f) return kYellow;
  if (stamina < 0.4f) return kRed;
  return current;
}

void PlayerBars::SetStaminaColour(float stamina) { engine::GUI::color = StaminaColour(stamina, engine::GUI::color); }

void PlayerBars::Draw(const std::shared_ptr<engine::Texture>& texture, engine::Vector3 worldPoint, float width,
                      float height) {
  if (!texture) return;
  if (const auto rect = BarRect(worldPoint, width, height))
    engine::GUI::DrawTexture(*rect, *texture, engine::UiLayer::World);
}

std::optional<engine::Rect> PlayerBars::BarRect(engine::Vector3 worldPoint, float width, float height) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return std::nullopt;
  const engine::Vector3 s = camera->WorldToScreenPoint(worldPoint);
  // Subtracting from the screen height flips y to the GUI's top-left origin: at height 720, a
  // screen y of 500 becomes 220.
  return engine::Rect{s.x - 30, static_cast<float>(engine::Screen::height) - s.y, width, height};
}

}  // namespace game
