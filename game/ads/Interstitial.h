#pragma once
// Asks for an interstitial advert whenever its object is switched on.
#include "engine/core/Component.h"

namespace game {

class Interstitial : public engine::Component {
 public:
  void OnEnable() override;
};

}  // namespace game
