/*
 * Shares a link under the object's name through ShareNotice; the space replacement is a separate
 * helper that the share does not call.
 */
#include "game/services/SocialMedia_Sharing.h"

#include "engine/core/GameObject.h"
#include "game/services/ShareNotice.h"

namespace game {

void SocialMedia_Sharing::Awake() {
  DefineOperation("ShareOnAllAppsInstalled", [this] { ShareOnAllAppsInstalled(); });
}

void SocialMedia_Sharing::ShareOnAllAppsInstalled() { ShareNotice::ShareText(gameObject().name(), AppstoreLink); }

// Other characters pass unchanged: "a b" becomes "a%20b", two characters longer.
std::string SocialMedia_Sharing::ReplaceSpace(const std::string& text) {
  std::string replaced;
  replaced.reserve(text.size());
  for (char c : text) {
    if (c == ' ') {
      replaced += "%20";
    } else {
      replaced += c;
    }
  }
  return replaced;
}

}  // namespace game
