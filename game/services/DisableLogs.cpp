#include "game/services/DisableLogs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

// Logging stays off once switched off: nothing here turns it back on.
void DisableLogs::Awake() {
  MakeLive(this);
  gameObject().SetDontDestroyOnLoad();
  if (disable) engine::Log::SetEnabled(false);
}

}  // namespace game
