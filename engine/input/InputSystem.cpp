#include "engine/input/InputSystem.h"

#include <algorithm>

namespace engine {
namespace {
InputSystem* g_live = nullptr;
}

InputSystem::InputSystem() : sources_{keyboard_, gamepads_, virtual_} { g_live = this; }

InputSystem::~InputSystem() {
  if (g_live == this) g_live = nullptr;
}

InputSystem* InputSystem::Current() { return g_live; }

void InputSystem::AddSource(std::shared_ptr<InputSource> source) {
  if (source) sources_.push_back(std::move(source));
}

void InputSystem::RemoveSource(const InputSource& source) {
  std::erase_if(sources_, [&](const auto& s) { return s.get() == &source; });
}

void InputSystem::HandleSdlEvent(const SDL_Event& event) {
  keyboard_->HandleSdlEvent(event);
  gamepads_->HandleSdlEvent(event);
  pointers_.HandleSdlEvent(event);
}

void InputSystem::SampleInput() {
  pointers_.Sample();
  frame_.axes.clear();
  frame_.buttons.clear();
  frame_.keys.clear();
  // A source may add or remove sources while sampling; walk a copy.
  const std::vector<std::shared_ptr<InputSource>> sources = sources_;
  for (const auto& source : sources) source->Sample(frame_);

  previous_ = std::move(current_);
  current_ = {};
  for (const auto& [name, value] : frame_.axes) current_.axes[name] += value;
  for (auto& [name, value] : current_.axes) value = std::clamp(value, -1.0f, 1.0f);
  current_.buttons.insert(frame_.buttons.begin(), frame_.buttons.end());
  current_.keys.insert(frame_.keys.begin(), frame_.keys.end());
}

void InputSystem::SceneLoaded(Scene& /*scene*/) { virtual_->ReleaseAll(); }

float InputSystem::GetAxis(std::string_view name) const {
  if (captured_) return 0;
  const auto it = current_.axes.find(name);
  return it == current_.axes.end() ? 0.0f : it->second;
}

}  // namespace engine
