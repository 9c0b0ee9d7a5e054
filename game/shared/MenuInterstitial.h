#pragma once
// The interstitial advert the team and stadium screens ask for at their set moments. The ad
// manager sets the hook while it lives; without one the request does nothing.
#include <functional>

namespace game {

struct MenuInterstitial {
  /// Shows an interstitial advert; empty while no ad manager lives.
  static inline std::function<void()> show;

  static void ShowIfPresent() {
    if (show) show();
  }
};

}  // namespace game
