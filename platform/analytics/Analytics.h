#pragma once
// The analytics service: named events with optional integer parameters (the game's event sender
// reaches it; the match controller talks to the engine's own service instead), and the check of
// what the service needs before it can send.
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/analytics/EngineAnalytics.h"

namespace platform {

/// The service's predefined level-up event and its level parameter.
inline constexpr const char* kLevelUpEvent = "level_up";
inline constexpr const char* kLevelParameter = "level";

/// What the dependency check found.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableOther
};
/// The status's name as the log shows it ("Available", "UnavailableMissing", ...).
const char* DependencyStatusName(DependencyStatus status);

/// The service's default application object, handed out once the dependencies are available.
struct AnalyticsApp {
  std::string name;
};

class Analytics {
 public:
  virtual ~Analytics() = default;
  /// Sends one event. The game never looks at the outcome.
  virtual void LogEvent(const std::string& name, const EventParams& params = {}) = 0;
  /// Starts checking (and fixing where it can) what the service needs; the answer is ready later,
  /// on the main thread's watch. Events may be sent before it is.
  virtual std::shared_future<DependencyStatus> CheckAndFixDependencies() = 0;
  /// The default application object; lives as long as the service.
  virtual const AnalyticsApp& DefaultApp() const = 0;

  /// The service in use (a local one without a file when none was set).
  static Analytics& Get();
  /// Replaces the service in use (tests install a recording one; null restores a local one).
  static void Set(std::shared_ptr<Analytics> service);
};

/// Logs each event, keeps it for the run's report and appends it to the event file, as service
/// "nuvetta". Its one dependency is that file: the check answers at once, UnavailablePermission
/// when the file cannot be written, or UnavailableMissing when told to report it.
class LocalAnalytics : public Analytics {
 public:
  explicit LocalAnalytics(std::shared_ptr<EventFile> file = nullptr) : file_(std::move(file)) {}
  void LogEvent(const std::string& name, const EventParams& params = {}) override;
  std::shared_future<DependencyStatus> CheckAndFixDependencies() override;
  const AnalyticsApp& DefaultApp() const override { return app_; }
  /// From now on the check reports a missing dependency (as a phone without the service's own
  /// components would).
  void ReportMissingDependency(bool missing) { reportMissing_ = missing; }

 private:
  std::shared_ptr<EventFile> file_;
  AnalyticsApp app_{"[DEFAULT]"};
  bool reportMissing_ = false;
};

/// Keeps every event, silently, for tests to read; its dependency check answers when the test
/// says (Answer).
class RecordingAnalytics : public Analytics {
 public:
  void LogEvent(const std::string& name, const EventParams& params = {}) override {
    events.push_back({"nuvetta", name, params});
  }
  std::shared_future<DependencyStatus> CheckAndFixDependencies() override;
  const AnalyticsApp& DefaultApp() const override { return app; }
  /// Gives the pending check its answer.
  void Answer(DependencyStatus status);

  std::vector<AnalyticsEvent> events;
  int checks = 0;  ///< how many checks were started
  AnalyticsApp app{"recording"};

 private:
  std::promise<DependencyStatus> pending_;
};

}  // namespace platform
