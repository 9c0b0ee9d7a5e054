#pragma once
// The coin balance wherever a scene shows it: the text follows the store every frame, so a
// reward paid by any screen shows at once. Also the free-coins button's handler.
#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

class CoinsManager : public engine::Component, public engine::LiveInstance<CoinsManager> {
 public:
  /// What the free-coins button pays.
  static constexpr int kFreeCoins = 500;

  engine::Text* coinsText = nullptr;

  CoinsManager();

  void Start() override;
  void Update() override;

  /// Bound to the free-coins button: adds kFreeCoins to the balance.
  void GetFreeCoins();
};

}  // namespace game
