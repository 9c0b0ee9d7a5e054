// Feeds arbitrary bytes to the input-timeline parser and checks the promises its header makes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/input/InputTimeline.h"

namespace {

// By time, and events of the same time in the order of their lines.
bool Sorted(const engine::InputTimeline& t) {
  for (size_t i = 1; i < t.events.size(); ++i) {
    const engine::InputEvent &a = t.events[i - 1], &b = t.events[i];
    if (b.time < a.time || (b.time == a.time && b.line <= a.line)) return false;
  }
  return true;
}

// A key is named by its code and an app event by its direction alone; the other kinds by a name.
bool Named(const engine::InputEvent& e) {
  using Kind = engine::InputEvent::Kind;
  if (e.kind == Kind::Key) return e.key != engine::KeyCode::None;
  return e.kind == Kind::App || !e.name.empty();
}

bool Sound(const engine::InputEvent& e) {
  const bool named = Named(e);
  return named && std::isfinite(e.time) && e.time >= 0 && e.value >= -1 && e.value <= 1 && e.line >= 1;
}

}  // namespace

// Every bad line logs a warning; millions of them would only slow the search down.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const engine::InputTimeline t = engine::ParseInputTimeline(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!Sorted(t)) std::abort();
  for (const engine::InputEvent& e : t.events) {
    if (!Sound(e)) std::abort();
  }
  return 0;
}
