#pragma once
// The keepers' kits: each keeper wears the first kit of a list whose shirt stands clear of both
// teams' kits, and the two keepers never wear the same, so a keeper reads as its own team's.
#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace game {

/// Kit colours in the model's material order (shirt, sleeves, shorts, socks, boots, details, skin, hair).
using KitColors = std::array<engine::Color, 8>;

/// The first slots of a kit, the ones a keeper's shirt must stand clear of: shirt, sleeves, shorts.
inline constexpr size_t kKitBodySlots = 3;
/// The smallest difference between a keeper's shirt and another kit's body that reads as another
/// colour at match distance (in ColorDifference units; white against light grey is about 10).
inline constexpr float kKitClearDifference = 45;

/// How different two colours look: the distance of their CIE L*a*b* values (CIE76 ΔE; 2.3 is
/// just noticeable, 100 is black against white). Opacity is not compared.
float ColorDifference(engine::Color a, engine::Color b);

/// The smallest difference between the kit's shirt and the body colours of the other kits.
float KitClearance(const KitColors& kit, const std::vector<const KitColors*>& others);

/// Indices into the kit list of the home and the away keeper's kits.
struct KeeperKitChoice {
  size_t home = 0;
  size_t away = 0;
};

/// Picks the keepers' kits for a match between the two team kits: the home keeper takes the first
/// kit whose shirt is clear of both teams, the away keeper the first other one clear of both teams
/// and of the home keeper. Where no kit is clear the one with the largest clearance is taken. The
/// two differ whenever the list holds two kits; an empty list gives {0, 0}.
KeeperKitChoice ChooseKeeperKits(const std::vector<KitColors>& kits, const KitColors& home, const KitColors& away);

}  // namespace game
