/*
 * Holds the one shared reachability service behind Get and Set, building a reachable local one on
 * first use and whenever Set is given null.
 */
#include "platform/reachability/Reachability.h"

namespace platform {
namespace {

std::shared_ptr<Reachability>& Current() {
  static std::shared_ptr<Reachability> service = std::make_shared<LocalReachability>();
  return service;
}

}  // namespace

Reachability& Reachability::Get() { return *Current(); }

void Reachability::Set(std::shared_ptr<Reachability> service) {
  Current() = service ? std::move(service) : std::make_shared<LocalReachability>();
}

}  // namespace platform
