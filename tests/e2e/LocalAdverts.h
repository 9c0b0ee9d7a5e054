#pragma once
// What an advert test in a window plays on: the log off, the source tree's assets, a fresh store
// of its own, both ad networks local and, for a named phone, its safe area and density (the
// whole window for ""). All put back when it goes; the test's engine must go first.
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/store/Store.h"
#include "platform/ads/Orlim.h"
#include "platform/ads/Zorva.h"
#include "platform/safe_area/SafeArea.h"
#include "tests/e2e/E2e.h"

namespace e2e {

class LocalAdverts {
 public:
  explicit LocalAdverts(const std::string& storeName, const char* phoneName = "") {
    engine::Log::SetEnabled(false);
    engine::Resources::SetRoot(BRENVOLT_SOURCE_ASSETS);
    engine::Store::Open((TempFolder(storeName) / "store.db").string());
    platform::orlim::Network::Set(std::make_shared<platform::orlim::LocalNetwork>());
    platform::zorva::Network::Set(std::make_shared<platform::zorva::LocalNetwork>());
    phone_ = platform::FindSimulatedPhone(phoneName);
    if (phone_) platform::SafeAreaProvider::Set(std::make_shared<platform::SimulatedSafeArea>(*phone_));
    engine::Screen::simulatedDensity = phone_ ? phone_->dpi / 160 : 0;
  }
  ~LocalAdverts() {
    platform::orlim::Network::Set(nullptr);
    platform::zorva::Network::Set(nullptr);
    if (phone_) platform::SafeAreaProvider::Set(nullptr);
    engine::Screen::simulatedDensity = 0;
    engine::Store::Close();
    engine::Log::SetEnabled(true);
  }
  LocalAdverts(const LocalAdverts&) = delete;
  LocalAdverts& operator=(const LocalAdverts&) = delete;

  /// The simulated phone named, or none for the whole window.
  const platform::SimulatedPhone* phone() const { return phone_; }

 private:
  const platform::SimulatedPhone* phone_ = nullptr;
};

}  // namespace e2e
