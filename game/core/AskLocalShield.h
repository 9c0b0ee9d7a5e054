#pragma once
// Shows the shield of the home team (the stored "Local") on the object's image.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class UiTexture;
}

namespace game {

/// A shield picture under the name of its team.
struct TeamShield {
  std::string name;
  std::shared_ptr<engine::UiTexture> sprite;
};

class AskLocalShield : public engine::Component {
 public:
  AskLocalShield() : AskLocalShield("Local") {}

  /// Ten empty slots; the scene fills them.
  std::vector<TeamShield> shields = std::vector<TeamShield>(10);

  void Start() override;

 protected:
  explicit AskLocalShield(std::string storeKey) : storeKey_(std::move(storeKey)) {}

 private:
  std::string storeKey_;
};

}  // namespace game
