#pragma once
// The log switch: at creation, with `disable` set, every log line of the game, the engine and the
// libraries is off for the rest of the run. Its object survives scene loads.
#include "engine/core/Component.h"

namespace game {

class DisableLogs : public engine::Component, public engine::LiveInstance<DisableLogs> {
 public:
  /// The setting the splash scene gives `disable`: off by default; the command line's --log-off
  /// sets it (game::SetLogsOff).
  static inline bool disableSetting = false;

  bool disable = false;

  void Awake() override;
};

}  // namespace game
