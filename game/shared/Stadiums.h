#pragma once
// The stadiums the stadium panel sells, by index: the look the match is played in, the name the
// panel shows, and the price. Stadium 1, the day stadium, is every player's from the start.
#include <array>
#include <string>

namespace game::stadiums {

struct Offer {
  const char* look;   ///< the stadium look of the match scene ("Day", "Night", "Sunset", "Snow")
  const char* title;  ///< shown on the panel
  int price;          ///< coins; the owned-from-start stadium costs nothing
};

// A career win pays 400 to 900 coins and the free-coins button 500, so the cheapest stadium is a
// couple of wins away and the dearest a good part of the career.
inline constexpr std::array<Offer, 4> kOffers = {{{"Sunset", "Sunset Park", 1000},
                                                  {"Day", "City Ground", 0},
                                                  {"Night", "Floodlight Arena", 2000},
                                                  {"Snow", "Winter Bowl", 3000}}};
inline constexpr int kCount = static_cast<int>(kOffers.size());
/// The stadium of a missing or unknown choice.
inline constexpr int kDefaultStadium = 1;

/// The stadium picture of the panel ("Textures/Stadiums/Day").
inline std::string PicturePath(const Offer& offer) { return std::string("Textures/Stadiums/") + offer.look; }

/// The look of the stored "Selected_Stadium": stadium 1's for a missing or unknown value.
const char* SelectedLook();

}  // namespace game::stadiums
