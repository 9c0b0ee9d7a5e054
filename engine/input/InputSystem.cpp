/*
 * Gathers all input sources into one state per frame and keeps the state before it, so that
 * presses and releases show up as differences between the two. SDL events only feed the sources;
 * queries see them after the next SampleInput.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace engine {

// The three built-in sources are declared before sources_, so they exist when it copies them.
InputSystem::InputSystem() : sources_{keyboard_, gamepads_, virtual_} { live_ = this; }

InputSystem::~InputSystem() {
  // A system created later may have taken over as the live one; leave it in place.
  if (live_ == this) live_ = nullptr;
}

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
  // A source may add or remove sources while sampling; walk a copy, kept from frame to frame.
  sampling_.assign(sources_.begin(), sources_.end());
  for (const auto& source : sampling_) source->Sample(frame_);
  sampling_.clear();

  // The old current state becomes the previous one, and Make refills the other's buffers.
  std::swap(previous_, current_);
  current_.Make(frame_);
}

// Clamping waits until the whole sum is known: +1, +1 and -1 give 1, where clamping at each step
// would give 0.
void InputSystem::State::Make(const InputFrame& frame) {
  axes.clear();
  for (const auto& sampled : frame.axes) {
    auto it = std::find_if(axes.begin(), axes.end(), [&](const auto& axis) { return axis.first == sampled.first; });
    if (it == axes.end()) it = axes.emplace(axes.end(), sampled.first, 0.0f);
    it->second += sampled.second;
  }
  for (auto& [name, value] : axes) value = std::clamp(value, -1.0f, 1.0f);
  buttons.clear();
  for (const std::string& button : frame.buttons) {
    if (!Holds(button)) buttons.push_back(button);
  }
  keys.clear();
  for (KeyCode key : frame.keys) {
    if (!Holds(key)) keys.push_back(key);
  }
}

void InputSystem::SceneLoaded(Scene& /*scene*/) { virtual_->ReleaseAll(); }

float InputSystem::GetAxis(std::string_view name) const {
  if (captured_) return 0;
  const auto& axes = current_.axes;
  const auto it = std::find_if(axes.begin(), axes.end(), [&](const auto& axis) { return axis.first == name; });
  return it == axes.end() ? 0.0f : it->second;
}

}  // namespace engine
