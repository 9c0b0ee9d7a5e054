/*
 * Sends the operation on enable; an unset target is passed over silently, while an unanswered
 * operation logs a warning.
 */
#include "game/match_ui/RunOnEnable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void RunOnEnable::OnEnable() {
  if (!target || target->SendMessage(operation) > 0) return;
  engine::Log::Warning("RunOnEnable on ", gameObject().name(), ": nothing runs \"", operation, "\"");
}

}  // namespace game
