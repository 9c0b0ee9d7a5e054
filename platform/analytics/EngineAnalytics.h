#pragma once
// The engine's own analytics service: custom events with named parameters.
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform {

using EventValue = std::variant<int, float, std::string>;
using EventParams = std::map<std::string, EventValue>;

struct AnalyticsEvent {
  std::string service;  ///< "engine" for the engine's service
  std::string name;
  EventParams params;
};

class EngineAnalytics {
 public:
  virtual ~EngineAnalytics() = default;
  /// Sends one custom event. Failures are logged by the service and otherwise ignored.
  virtual void CustomEvent(const std::string& name, const EventParams& params) = 0;
  /// The service in use (a local one that logs and keeps every event when none was set).
  static EngineAnalytics& Get();
  /// Replaces the service in use (tests install a recording one).
  static void Set(std::shared_ptr<EngineAnalytics> service);
};

/// Every event the local services of this process have sent, of both services, in order (for the
/// run's report).
const std::vector<AnalyticsEvent>& LocallySentEvents();

/// Logs each event and keeps it for the run's report.
class LocalEngineAnalytics : public EngineAnalytics {
 public:
  void CustomEvent(const std::string& name, const EventParams& params) override;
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
