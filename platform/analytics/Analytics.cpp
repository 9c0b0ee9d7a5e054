// The two analytics services' selection and their local implementations, which share one log of
// what was sent.
#include "platform/analytics/Analytics.h"

#include <sstream>

#include "engine/core/Log.h"

namespace platform {
namespace {

std::string Describe(const EventParams& params) {
  std::ostringstream out;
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

void SendLocally(AnalyticsEvent event) {
  engine::Log::Info("Analytics event: ", event.name, Describe(event.params));
  SentEvents().push_back(std::move(event));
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

EngineAnalytics& EngineAnalytics::Get() { return *Current(); }

void EngineAnalytics::Set(std::shared_ptr<EngineAnalytics> service) {
  Current() = service ? std::move(service) : std::make_shared<LocalEngineAnalytics>();
}

const std::vector<AnalyticsEvent>& LocallySentEvents() { return SentEvents(); }

void LocalEngineAnalytics::CustomEvent(const std::string& name, const EventParams& params) {
  SendLocally({"engine", name, params});
}

Analytics& Analytics::Get() { return *CurrentAnalytics(); }

void Analytics::Set(std::shared_ptr<Analytics> service) {
  CurrentAnalytics() = service ? std::move(service) : std::make_shared<LocalAnalytics>();
}

void LocalAnalytics::LogEvent(const std::string& name, const EventParams& params) {
  SendLocally({"nuvetta", name, params});
}

}  // namespace platform
