#pragma once
// The pitch: mown grass stripes, a darker border, and white markings as thin raised strips.
// Centred on the origin: goal lines at z = ±length / 2, touch lines at x = ±width / 2.
#include <memory>

#include "engine/render/Mesh.h"

namespace game {

/// Where the markings go, in metres, for a pitch of a given size: a real pitch's proportions
/// scaled by length / 105 (widths capped to fit the pitch).
struct PitchMarkings {
  float length = 0;
  float width = 0;
  float lineWidth = 0;
  float centreCircleRadius = 0;
  float penaltyAreaDepth = 0;
  float penaltyAreaWidth = 0;
  float goalAreaDepth = 0;
  float goalAreaWidth = 0;
  float penaltySpotDistance = 0;  ///< from the goal line
  float cornerArcRadius = 0;
  float border = 0;  ///< grass beyond the lines on every side
};

/// Grass and line colours; the grass is drawn with vertex colours under a white material.
struct PitchColors {
  engine::Color stripeLight{0.33f, 0.62f, 0.25f};
  engine::Color stripeDark{0.28f, 0.55f, 0.21f};
  engine::Color border{0.22f, 0.45f, 0.18f};
};

/// Material slots of the pitch mesh.
inline constexpr size_t kPitchGrassSlot = 0;
inline constexpr size_t kPitchLinesSlot = 1;
/// Height of the markings above the grass, enough to stay clear of depth fighting.
inline constexpr float kPitchLineHeight = 0.015f;

/// The markings of a length × width pitch (metres).
PitchMarkings PitchMarkingsFor(float length, float width);
/// Grass (slot 0: `stripes` bands across the length, then the border) and markings (slot 1).
/// A new mesh each call.
std::shared_ptr<engine::Mesh> BuildPitch(float length, float width, const PitchColors& colors = {}, int stripes = 12);

}  // namespace game
