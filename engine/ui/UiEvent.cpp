#include "engine/ui/UiEvent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

void UiEvent::AddBinding(GameObject& target, std::string operation) { bindings_.push_back({&target, std::move(operation)}); }

void UiEvent::AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

void UiEvent::Invoke(Scene& scene) const {
  // Copies: a handler may rebind the event or load another scene while it runs.
  const auto bindings = bindings_;
  const auto listeners = listeners_;
  const auto objects = scene.objects();
  for (const Binding& b : bindings) {
    // A target destroyed since the binding was made is skipped rather than touched.
    const bool alive = std::find(objects.begin(), objects.end(), b.target) != objects.end() && !b.target->destroyed();
    if (!alive) continue;
    if (b.target->SendMessage(b.operation) == 0) Log::Warning("ui: ", b.target->name(), " has no operation ", b.operation);
  }
  for (const auto& listener : listeners) listener();
}

}  // namespace engine
