#pragma once
// Offering a text to the player's other apps: the phone's share sheet (an Android intent built
// through the Java bridge), or on a desktop the clipboard. Nothing is sent anywhere by the game.
#include <memory>
#include <string>
#include <vector>

#include "platform/android/JavaBridge.h"

namespace platform {

/// What became of the text.
enum class ShareOutcome {
  SheetOpened,  ///< the phone's share sheet took it; the rest is the player's choice
  Copied,       ///< it is on the clipboard, for the player to paste
  Failed,       ///< nothing took it (logged)
};

class Share {
 public:
  virtual ~Share() = default;
  /// Offers the subject and text.
  virtual ShareOutcome ShareText(const std::string& subject, const std::string& text) = 0;

  /// The service in use: a recording one until the app sets another.
  static Share& Get();
  /// Replaces the service in use (null restores a recording one).
  static void Set(std::shared_ptr<Share> service);
};

/// The desktop's way: "<subject>\n<text>" on the clipboard, through SDL (a window must be open).
class ClipboardShare : public Share {
 public:
  ShareOutcome ShareText(const std::string& subject, const std::string& text) override;
};

/// The phone's share sheet: an "android.content.Intent" with ACTION_SEND, "text/plain", the
/// subject and text as EXTRA_SUBJECT and EXTRA_TEXT, started on the current activity.
class AndroidShare : public Share {
 public:
  explicit AndroidShare(std::shared_ptr<JavaBridge> bridge) : bridge_(std::move(bridge)) {}
  ShareOutcome ShareText(const std::string& subject, const std::string& text) override;

 private:
  std::shared_ptr<JavaBridge> bridge_;
};

/// Keeps every share and answers as a clipboard would (headless runs and tests).
class RecordingShare : public Share {
 public:
  struct Shared {
    std::string subject;
    std::string text;
  };
  ShareOutcome ShareText(const std::string& subject, const std::string& text) override {
    shared.push_back({subject, text});
    return outcome;
  }
  std::vector<Shared> shared;
  ShareOutcome outcome = ShareOutcome::Copied;
};

}  // namespace platform
