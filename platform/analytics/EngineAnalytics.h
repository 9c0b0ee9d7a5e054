#pragma once
// The engine's own analytics service: custom events with named parameters.
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Json.h"

namespace platform {

class EventFile;

using EventValue = std::variant<int, float, std::string>;
using EventParams = std::map<std::string, EventValue>;

struct AnalyticsEvent {
  std::string service;  ///< "engine" for the engine's service, "nuvetta" for the other
  std::string name;
  EventParams params;
};

class EngineAnalytics {
 public:
  virtual ~EngineAnalytics() = default;
  /// Sends one custom event. Failures are logged by the service and otherwise ignored.
  virtual void CustomEvent(const std::string& name, const EventParams& params) = 0;
  /// The service in use (a local one without a file when none was set).
  static EngineAnalytics& Get();
  /// Replaces the service in use (tests install a recording one).
  static void Set(std::shared_ptr<EngineAnalytics> service);
};

/// Every event the local services of this process have sent, of both services, in order (for the
/// run's report).
const std::vector<AnalyticsEvent>& LocallySentEvents();
/// Forgets them (a test starting afresh).
void ClearLocallySentEvents();

/// The event as the report and the event file show it: {"service": .., "name": .., "params": {..}}.
engine::Json EventJson(const AnalyticsEvent& event);

/// Logs each event, keeps it for the run's report and appends it to the event file, if any.
class LocalEngineAnalytics : public EngineAnalytics {
 public:
  explicit LocalEngineAnalytics(std::shared_ptr<EventFile> file = nullptr) : file_(std::move(file)) {}
  void CustomEvent(const std::string& name, const EventParams& params) override;

 private:
  std::shared_ptr<EventFile> file_;
};

/// Keeps every event, silently, for tests to read.
class RecordingEngineAnalytics : public EngineAnalytics {
 public:
  void CustomEvent(const std::string& name, const EventParams& params) override {
    events.push_back({"engine", name, params});
  }
  std::vector<AnalyticsEvent> events;
};

}  // namespace platform
