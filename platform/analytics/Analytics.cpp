// The two analytics services' selection and their local implementations, which share one log of
// what was sent and write to the same event file.
#include "platform/analytics/Analytics.h"

#include <sstream>

#include "engine/core/Log.h"
#include "platform/analytics/EventFile.h"
#include "platform/clock/WallClock.h"

namespace platform {
namespace {

std::string Describe(const EventParams& params) {
  std::ostringstream out;
  // The map is sorted by key, so the text does not depend on the order of insertion: level=3 and
  // coins=5 give " coins=5 level=3". The leading space parts it from the event name.
  for (const auto& [key, value] : params) {
    out << ' ' << key << '=';
    std::visit([&](const auto& v) { out << v; }, value);
  }
  return out.str();
}

std::vector<AnalyticsEvent>& SentEvents() {
  static std::vector<AnalyticsEvent> events;
  return events;
}

// Each event with the wall-clock moment it was sent.
void SendLocally(AnalyticsEvent event, EventFile* file) {
  engine::Log::Info("Analytics event: ", event.name, Describe(event.params));
  // The time goes into the file's line alone; the kept event has none, so EventJson of it later
  // shows no moment. This must come before the event is moved into the list below.
  if (file) file->Append(EventJson(event).Set("time", FormatUtc(WallClock::Get().Now())).Dump());
  SentEvents().push_back(std::move(event));
}

// Gives a future that is ready at once. The value lives in state shared with the future, so it
// outlasts the local promise.
std::shared_future<DependencyStatus> Answered(DependencyStatus status) {
  std::promise<DependencyStatus> answer;
  answer.set_value(status);
  return answer.get_future().share();
}

std::shared_ptr<EngineAnalytics>& Current() {
  static std::shared_ptr<EngineAnalytics> service = std::make_shared<LocalEngineAnalytics>();
  return service;
}

std::shared_ptr<Analytics>& CurrentAnalytics() {
  static std::shared_ptr<Analytics> service = std::make_shared<LocalAnalytics>();
  return service;
}

}  // namespace

// The switch has no default, so a compiler can warn when a new status is not handled. A value
// outside the enum also ends up as "UnavailableOther".
const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableOther: break;
  }
  return "UnavailableOther";
}

engine::Json EventJson(const AnalyticsEvent& event) {
  engine::Json params = engine::Json::MakeObject();
  for (const auto& [key, value] : event.params) {
    // The visit passes on the stored alternative, so numbers stay numbers in the JSON and are not
    // turned into text.
    std::visit([&, k = key](const auto& v) { params.Set(k, engine::Json(v)); }, value);
  }
  engine::Json json = engine::Json::MakeObject();
  json.Set("service", event.service).Set("name", event.name).Set("params", std::move(params));
  return json;
}

EngineAnalytics& EngineAnalytics::Get() { return *Current(); }

void EngineAnalytics::Set(std::shared_ptr<EngineAnalytics> service) {
  Current() = service ? std::move(service) : std::make_shared<LocalEngineAnalytics>();
}

// This is the live list, not a copy: later sends show up in it and may invalidate iterators or
// references to its elements.
const std::vector<AnalyticsEvent>& LocallySentEvents() { return SentEvents(); }
void ClearLocallySentEvents() { SentEvents().clear(); }

void LocalEngineAnalytics::CustomEvent(const std::string& name, const EventParams& params) {
  SendLocally({"engine", name, params}, file_.get());
}

Analytics& Analytics::Get() { return *CurrentAnalytics(); }

void Analytics::Set(std::shared_ptr<Analytics> service) {
  CurrentAnalytics() = service ? std::move(service) : std::make_shared<LocalAnalytics>();
}

void LocalAnalytics::LogEvent(const std::string& name, const EventParams& params) {
  SendLocally({"nuvetta", name, params}, file_.get());
}

std::shared_future<DependencyStatus> LocalAnalytics::CheckAndFixDependencies() {
  // A requested missing report wins over the state of the file. Having no file at all counts as
  // Available, since there is then nothing to write.
  if (reportMissing_) return Answered(DependencyStatus::UnavailableMissing);
  if (file_ && !file_->IsOpen()) return Answered(DependencyStatus::UnavailablePermission);
  return Answered(DependencyStatus::Available);
}

std::shared_future<DependencyStatus> RecordingAnalytics::CheckAndFixDependencies() {
  ++checks;
  // A promise hands out its future just once, so each check needs a new one. If the previous check
  // was not answered, its future now throws broken_promise.
  pending_ = {};
  return pending_.get_future().share();
}

// Call this once per check; a second answer to the same promise throws std::future_error.
void RecordingAnalytics::Answer(DependencyStatus status) { pending_.set_value(status); }

}  // namespace platform
