#pragma once
// The coin balance wherever a scene shows it: the text follows the store every frame, so a
// reward paid by any screen (an advert's included) shows at once.
#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

class CoinsManager : public engine::Component, public engine::LiveInstance<CoinsManager> {
 public:
  engine::Text* coinsText = nullptr;

  void Start() override;
  void Update() override;
};

}  // namespace game
