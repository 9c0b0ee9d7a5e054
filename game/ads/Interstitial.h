#pragma once
// Asks for an interstitial advert whenever its object comes into view: as it is switched on, or,
// for a panel kept on at zero scale until it is wanted, as it is scaled in. A result panel that
// waits behind the full-time score so brings its advert after the score, not over it.
#include "engine/core/Component.h"

namespace game {

class Interstitial : public engine::Component {
 public:
  void OnEnable() override;
  void Update() override;

 private:
  void AskOnceInView();
  bool waiting_ = false;
};

}  // namespace game
