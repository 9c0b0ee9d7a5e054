/*
 * Hands a subject and text to the clipboard through SDL or to Android's share sheet through the
 * Java bridge, and reports what became of them. Until Set puts one of those in place, Get returns
 * a recording service that keeps the texts in memory, so nothing leaves the game.
 */
#include "platform/share/Share.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace platform {
namespace {

std::shared_ptr<Share>& Current() {
  static std::shared_ptr<Share> service = std::make_shared<RecordingShare>();
  return service;
}

constexpr const char* kIntent = "android.content.Intent";
constexpr const char* kStringType = "Ljava/lang/String;";
// JNI finds a method by its exact parameter and return types, so this descriptor picks the
// putExtra overload that takes two strings.
constexpr const char* kPutExtra = "(Ljava/lang/String;Ljava/lang/String;)Landroid/content/Intent;";

}  // namespace

Share& Share::Get() { return *Current(); }

void Share::Set(std::shared_ptr<Share> service) {
  Current() = service ? std::move(service) : std::make_shared<RecordingShare>();
}

ShareOutcome ClipboardShare::ShareText(const std::string& subject, const std::string& text) {
  if (SDL_SetClipboardText((subject + "\n" + text).c_str()) == 0) return ShareOutcome::Copied;
  engine::Log::Warning("share: cannot put the text on the clipboard: ", SDL_GetError());
  return ShareOutcome::Failed;
}

// The intent step by step, as the share sheet expects it; every object made is let go after.
ShareOutcome AndroidShare::ShareText(const std::string& subject, const std::string& text) {
  JavaBridge& java = *bridge_;
  const JavaBridge::Ref intent = java.NewObject(kIntent);
  // Id 0 means no intent was made, so there is nothing to release yet.
  if (intent.id == 0) {
    engine::Log::Warning("share: the share sheet could not be opened");
    return ShareOutcome::Failed;
  }
  const JavaBridge::Ref action = java.StaticField(kIntent, "ACTION_SEND", kStringType);
  java.Call(intent, "setAction", "(Ljava/lang/String;)Landroid/content/Intent;", {action});
  java.Call(intent, "setType", "(Ljava/lang/String;)Landroid/content/Intent;", {std::string("text/plain")});
  const JavaBridge::Ref subjectKey = java.StaticField(kIntent, "EXTRA_SUBJECT", kStringType);
  java.Call(intent, "putExtra", kPutExtra, {subjectKey, subject});
  const JavaBridge::Ref textKey = java.StaticField(kIntent, "EXTRA_TEXT", kStringType);
  java.Call(intent, "putExtra", kPutExtra, {textKey, text});
  const JavaBridge::Ref activity = java.CurrentActivity();
  // Comes after the action, type and extras are set, since the sheet works from the intent as it
  // stands when started.
  java.Call(activity, "startActivity", "(Landroid/content/Intent;)V", {intent});
  for (const JavaBridge::Ref held : {activity, textKey, subjectKey, action, intent}) java.Release(held);
  return ShareOutcome::SheetOpened;
}

}  // namespace platform
