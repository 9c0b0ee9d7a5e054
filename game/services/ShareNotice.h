#pragma once
// The short "Link copied" message of a menu, shown when a share put the link on the clipboard
// (a desktop) rather than opening the phone's share sheet, and gone again after a moment.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class ShareNotice : public engine::Component, public engine::LiveInstance<ShareNotice> {
 public:
  static constexpr const char* kMessage = "Link copied";
  /// Real seconds the message stays.
  static constexpr float kShownSeconds = 2;

  /// The message's object, hidden until a share copies the link.
  engine::GameObject* notice = nullptr;

  void Awake() override;
  /// Shows the message for kShownSeconds (again from the start when already shown).
  void Show();

  /// Offers subject and text through the share service, and shows the message when they went to
  /// the clipboard and a notice is live.
  static void ShareText(const std::string& subject, const std::string& text);

 private:
  engine::Routine HideLater();
};

}  // namespace game
