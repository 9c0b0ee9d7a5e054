#pragma once
// The cross-promotion corner: one of its buttons for the maker's other (made-up) games shows at a
// time, another every second; a button opens its game's page in the browser.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "platform/ads/AdSettings.h"

namespace engine {
class GameObject;
}

namespace game {

class InhouseAds : public engine::Component {
 public:
  /// Game seconds each button shows.
  static constexpr double kStepSeconds = 1;

  std::vector<engine::GameObject*> AdsButtons;

  void Start() override;
  /// Button handler: opens the address.
  void Url(const std::string& address);

 private:
  engine::Routine Rotation();
  // Its own draws: the rotation never moves what the engine's generator gives the match.
  platform::AdRandom random_;
};

}  // namespace game
