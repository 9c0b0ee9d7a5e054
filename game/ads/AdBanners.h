#pragma once
// Where banners come and go with the screens: the main menu's banner before its first frame, and
// none over a match or exercise in play (its top banner would lie over the score and the clock).
#include "engine/core/Component.h"

namespace game {

/// On the main menu: asks for the adaptive banner before the menu's first frame, and takes it
/// away when the menu goes (the next screens keep their top bars there).
class MenuTopBanner : public engine::Component {
 public:
  /// How far down from the top of the screen the banner and its background reach, in pixels: the
  /// strip the menu keeps clear for them.
  static float CoveredHeight();

  void Start() override;
  void OnDestroy() override;
};

/// On a match or exercise: takes the menus' banner and its background away as play starts.
class PlayAreaBannerGuard : public engine::Component {
 public:
  void Start() override;
};

}  // namespace game
