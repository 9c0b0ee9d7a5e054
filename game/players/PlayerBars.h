#pragma once
// The two bars drawn over a field player in the immediate-mode GUI: the shot-power bar over the
// controlled player while it holds the shoot input, and the stamina bar over the controlled
// player and the ball's owner.
#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {
class Texture;
}

namespace game {

struct PlayerBars {
  /// Width in pixels of the shot-power bar after the shoot input has been held that long (0..63).
  static int ShotPowerWidth(float secondsHeld);
  /// Width in pixels of the stamina bar (19 at the floor of 0.3, 64 at full stamina).
  static int StaminaWidth(float stamina);
  /// The stamina bar's colour: green above 0.7, yellow between 0.4 and 0.7, red below 0.4;
  /// exactly at a band edge the current colour stays.
  static engine::Color StaminaColour(float stamina, engine::Color current);
  /// Sets the GUI colour for the stamina bar; it is left in force afterwards.
  static void SetStaminaColour(float stamina);
  /// Draws a texture width × height pixels whose left edge is 30 pixels left of the world point's
  /// screen position and whose top edge is at that point's height, under every panel and control.
  static void Draw(const std::shared_ptr<engine::Texture>& texture, engine::Vector3 worldPoint, float width,
                   float height);
  /// The GUI rectangle (top-left origin) of such a bar through the main camera; none without a camera.
  static std::optional<engine::Rect> BarRect(engine::Vector3 worldPoint, float width, float height);
};

}  // namespace game
