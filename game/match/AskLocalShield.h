#pragma once
// Shows the shield of the home team (the stored "Local") on the object's sprite renderer.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/shared/StoreKeys.h"

namespace engine {
class Texture;
}

namespace game {

class AskLocalShield : public engine::Component {
 public:
  AskLocalShield() : AskLocalShield(keys::Local) {}

  /// Shield pictures, each named after its team; ten empty slots that the scene fills.
  std::vector<std::shared_ptr<engine::Texture>> shields = std::vector<std::shared_ptr<engine::Texture>>(10);

  void Start() override;

 protected:
  explicit AskLocalShield(std::string storeKey) : storeKey_(std::move(storeKey)) {}

 private:
  std::string storeKey_;
};

}  // namespace game
