#pragma once
// A share button's handler: the click sound, then the game's title and store page offered to the
// player's other apps.
#include <string>

#include "engine/core/Component.h"
#include "platform/BuildSettings.h"

namespace game {

class ShareApp : public engine::Component {
 public:
  std::string subject = "Brenvolt";
  std::string body = platform::kGameStoreUrl;

  void Awake() override;
  /// Asks the main camera's object to "Click", then shares subject and body.
  void shareText();
};

}  // namespace game
