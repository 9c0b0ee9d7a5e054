#pragma once
// The adverts' objects in the scenes: the ad manager with its overlays, banner backgrounds,
// reward payer and secondary placements (made once, kept across scene loads), and the rewarded
// offers on the screens.
#include <string>

#include "engine/core/Scene.h"

namespace game {
class RewaredAdsEvents;
}

namespace game::adskit {

/// Makes the ad manager's object unless one lives already.
void EnsureAdsManager(engine::Scene& scene);
/// The screen's rewarded placement on parent (made at the first ask), paying through the reward payer.
RewaredAdsEvents& CreateRewardedPlacement(engine::GameObject& parent);
/// Makes button an offer of a rewarded advert of the given kind through placement.
void MakeRewardedOffer(engine::GameObject& button, RewaredAdsEvents& placement, int kind);

}  // namespace game::adskit

namespace game {
/// Adds the main menu's adverts to every main menu built from now on: its banner, the
/// cross-promotion corner and the warning panel's rewarded skip of training.
void AddAdsToMainMenu();
}  // namespace game
