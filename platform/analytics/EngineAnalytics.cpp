/*
 * Holds the process-wide engine analytics service and turns its custom events into log lines. The
 * service is created as a local one on first use, and Set swaps it, with null bringing in a new
 * local one. Parameters are written as key=value in key order, after the event name.
 */
#include "platform/analytics/EngineAnalytics.h"

#include <sstream>

#include "engine/core/Log.h"

namespace platform {
namespace {

std::shared_ptr<EngineAnalytics>& Current() {
  static std::shared_ptr<EngineAnalytics> service = std::make_shared<LocalEngineAnalytics>();
  return service;
}

std::string Describe(const EventParams& params) {
  std::ostringstream out;
  for (const auto& [key, value] : params) {
    out << ' ' << key << '=';
    std::visit([&](const auto& v) { out << v; }, value);
  }
  return out.str();
}

}  // namespace

EngineAnalytics& EngineAnalytics::Get() { return *Current(); }

void EngineAnalytics::Set(std::shared_ptr<EngineAnalytics> service) {
  Current() = service ? std::move(service) : std::make_shared<LocalEngineAnalytics>();
}

void LocalEngineAnalytics::CustomEvent(const std::string& name, const EventParams& params) {
  engine::Log::Info("Analytics event: ", name, Describe(params));
  events_.push_back({"engine", name, params});
}

}  // namespace platform
