/*
 * Passes shares to the platform service and, on a Copied outcome, has the live instance show its
 * notice for a while.
 */
#include "game/services/ShareNotice.h"

#include "engine/core/GameObject.h"
#include "platform/share/Share.h"

namespace game {

void ShareNotice::Awake() { MakeLive(this); }

void ShareNotice::Show() {
  if (!notice) return;
  notice->SetActive(true);
  // Drops the countdown of an earlier share, which would otherwise hide the message too soon.
  StopAllRoutines();
  StartRoutine(HideLater());
}

engine::Routine ShareNotice::HideLater() {
  co_await engine::WaitRealtime(kShownSeconds);
  notice->SetActive(false);
}

void ShareNotice::ShareText(const std::string& subject, const std::string& text) {
  const platform::ShareOutcome outcome = platform::Share::Get().ShareText(subject, text);
  if (outcome == platform::ShareOutcome::Copied && Instance) Instance->Show();
}

}  // namespace game
