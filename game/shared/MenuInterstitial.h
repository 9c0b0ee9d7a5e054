#pragma once
// The interstitial advert the team and stadium screens ask for at their set moments. The ad
// manager sets the hooks while it lives; without one the request does nothing.
#include <functional>

namespace game {

struct MenuInterstitial {
  /// Shows an interstitial advert; empty while no ad manager lives.
  static inline std::function<void()> show;

  /// True while an interstitial is on screen; empty while no ad manager lives.
  static inline std::function<bool()> showing;

  static void ShowIfPresent() {
    if (show) show();
  }
  static bool Showing() { return showing && showing(); }
};

}  // namespace game
