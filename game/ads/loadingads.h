#pragma once
// The advert panel of a loading screen: it shows for six seconds of play, then gives way to the
// screen's sound.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class loadingads : public engine::Component {
 public:
  static constexpr double kShowSeconds = 6;

  engine::GameObject* sound = nullptr;

  void Start() override;

 private:
  engine::Routine HideLater();
};

}  // namespace game
