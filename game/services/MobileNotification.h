#pragma once
// The reminder: before its first frame, schedules a notification two days of local time ahead on
// the reminder channel, replacing any earlier one, so every start of the game pushes it back.
#include <string>

#include "engine/core/Component.h"
#include "platform/clock/WallClock.h"

namespace game {

class MobileNotification : public engine::Component {
 public:
  static constexpr const char* kChannelId = "channel_id";

  void Start() override;

  /// The moment the reminder fires: the local time now plus two days.
  static platform::WallClock::Utc FireTime();

  std::string Title;
  std::string description;
};

}  // namespace game
