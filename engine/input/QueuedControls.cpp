/*
 * Keeps the held state of named axes, buttons and keys for one input source. Axes take a new level
 * at once, while button and key changes pass through one shared queue, which Apply drains into
 * buttons_ and keys_. AddTo reports that state, so Apply has to run before it for new changes to
 * show.
 */
#include "engine/input/QueuedControls.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

template <class List, class Value>
void SetMember(List& list, const Value& value, bool member) {
  if (!member) {
    std::erase(list, value);
  } else if (!Contains(list, value)) {
    list.push_back(value);
  }
}

}  // namespace

void QueuedControls::SetAxis(std::string_view name, float value) {
  if (name.empty()) return;
  auto it = std::find_if(axes_.begin(), axes_.end(), [&](const auto& a) { return a.first == name; });
  if (it == axes_.end()) it = axes_.insert(axes_.end(), {std::string(name), 0.0f});
  // NaN is tested first because clamp's comparisons are false for it and would let it through.
  it->second = std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f);
}

void QueuedControls::SetButton(std::string_view name, bool held) {
  // An empty name marks a change as a key's, so a nameless button must not enter the queue.
  if (!name.empty()) queue_.push_back({std::string(name), KeyCode::None, held});
}

void QueuedControls::SetKey(KeyCode key, bool held) {
  if (key != KeyCode::None) queue_.push_back({{}, key, held});
}

void QueuedControls::ReleaseAll() {
  axes_.clear();
  // Gathered apart, since growing queue_ while walking it would invalidate the iterators. Releases
  // go behind pending presses, so a queued press still shows for one frame; surplus releases are
  // dropped by Apply.
  std::vector<Change> releases;
  for (const auto& b : buttons_) releases.push_back({b, KeyCode::None, false});
  for (KeyCode k : keys_) releases.push_back({{}, k, false});
  for (const Change& c : queue_) releases.push_back({c.button, c.key, false});
  queue_.insert(queue_.end(), releases.begin(), releases.end());
}

// With press Z, release Z, press X queued, the first call applies the press of Z and stops; the
// second applies the other two. A change that matches the current state is discarded without
// holding up the queue.
void QueuedControls::Apply() {
  std::vector<Change> changed;
  while (!queue_.empty()) {
    const Change& next = queue_.front();
    if (IsHeld(next) != next.held) {
      const bool changedThisCall = std::any_of(changed.begin(), changed.end(), [&](const Change& c) {
        return c.button == next.button && c.key == next.key;
      });
      if (changedThisCall) return;  // a second change to one control waits for the next frame
      Set(next);
      changed.push_back(next);
    }
    queue_.pop_front();
  }
}

bool QueuedControls::IsHeld(const Change& change) const {
  return change.button.empty() ? KeyHeld(change.key) : ButtonHeld(change.button);
}

void QueuedControls::Set(const Change& change) {
  if (change.button.empty()) {
    SetMember(keys_, change.key, change.held);
  } else {
    SetMember(buttons_, change.button, change.held);
  }
}

bool QueuedControls::ButtonHeld(std::string_view name) const { return Contains(buttons_, name); }

void QueuedControls::AddTo(InputFrame& frame) const {
  frame.axes.insert(frame.axes.end(), axes_.begin(), axes_.end());
  frame.buttons.insert(frame.buttons.end(), buttons_.begin(), buttons_.end());
  frame.keys.insert(frame.keys.end(), keys_.begin(), keys_.end());
}

}  // namespace engine
