#pragma once
// The analytics service: named events with optional integer parameters (the game's event sender
// reaches it; the match controller talks to the engine's own service instead).
#include <memory>
#include <string>
#include <vector>

#include "platform/analytics/EngineAnalytics.h"

namespace platform {

/// The service's predefined level-up event and its level parameter.
inline constexpr const char* kLevelUpEvent = "level_up";
inline constexpr const char* kLevelParameter = "level";

class Analytics {
 public:
  virtual ~Analytics() = default;
  /// Sends one event. The game never looks at the outcome.
  virtual void LogEvent(const std::string& name, const EventParams& params = {}) = 0;
  /// The service in use (a local one that logs and keeps every event when none was set).
  static Analytics& Get();
  /// Replaces the service in use (tests install a recording one; null restores a local one).
  static void Set(std::shared_ptr<Analytics> service);
};

/// Logs each event and keeps it for the run's report, as service "nuvetta".
class LocalAnalytics : public Analytics {
 public:
  void LogEvent(const std::string& name, const EventParams& params = {}) override;
};

/// Keeps every event, silently, for tests to read.
class RecordingAnalytics : public Analytics {
 public:
  void LogEvent(const std::string& name, const EventParams& params = {}) override {
    events.push_back({"nuvetta", name, params});
  }
  std::vector<AnalyticsEvent> events;
};

}  // namespace platform
