/*
 * Collects mouse and finger input into one list of pointers that is updated once a frame. Events
 * are turned into bottom-left pixel positions and queued on arrival, using the window size known
 * at that moment; Sample then passes the queue to Apply until it is empty or a change has to wait.
 * The pointer id ties the changes of one finger, or of the mouse, together.
 */
#include "engine/input/PointerInput.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

void PointerInput::SetScreenSize(int width, int height) {
  // A size that is not positive is ignored and the last one kept, so finger positions do not
  // collapse to zero.
  if (width <= 0 || height <= 0) return;
  width_ = static_cast<float>(width);
  height_ = static_cast<float>(height);
}

Vector2 PointerInput::FromWindow(int x, int y) const { return {static_cast<float>(x), height_ - static_cast<float>(y)}; }

// In a 1280 by 720 window, (0.25, 0.25) from the top left becomes (320, 540).
Vector2 PointerInput::FromNormalised(float x, float y) const { return {x * width_, (1.0f - y) * height_}; }

void PointerInput::HandleSdlEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SetScreenSize(event.window.data1, event.window.data2);
      return;
    // SDL mirrors touches as mouse events and the mouse as touches; take each from its own device only.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      queue_.push_back({Pointer::kMouseId, event.type == SDL_MOUSEBUTTONDOWN ? Change::Kind::Press : Change::Kind::Release,
                        FromWindow(event.button.x, event.button.y)});
      return;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      Move(Pointer::kMouseId, FromWindow(event.motion.x, event.motion.y));
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      const Change::Kind kind = event.type == SDL_FINGERDOWN ? Change::Kind::Press
                                : event.type == SDL_FINGERUP ? Change::Kind::Release
                                                             : Change::Kind::Move;
      queue_.push_back({event.tfinger.fingerId, kind, FromNormalised(event.tfinger.x, event.tfinger.y)});
      return;
    }
    default:
      return;
  }
}

Pointer* PointerInput::Find(long long id) {
  auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.id == id; });
  return it == pointers_.end() ? nullptr : &*it;
}

// Returns true when the change is used up. Press, release and press of one id, queued together,
// show over three frames; a false result also holds back the changes queued behind it, other
// pointers' included, which keeps their order.
bool PointerInput::Apply(const Change& change, std::vector<long long>& changedIds) {
  Pointer* pointer = Find(change.id);
  // A pointer lifted this frame is still listed but counts as up.
  const bool down = pointer && !pointer->releasedThisFrame;
  // Moves, and presses and releases that change nothing, only update the position.
  const bool changesState = (change.kind == Change::Kind::Press) != down && change.kind != Change::Kind::Move;
  if (!changesState) {
    if (down) pointer->position = change.position;
    return true;
  }
  // A pointer goes down or up at most once a frame; a second change waits for the next frame.
  if (std::find(changedIds.begin(), changedIds.end(), change.id) != changedIds.end()) return false;
  changedIds.push_back(change.id);
  if (change.kind == Change::Kind::Press) {
    pointers_.push_back({change.id, change.position, change.position, true, false});
  } else {
    // pointer is not null here: a release gets this far only when its pointer is down.
    pointer->position = change.position;
    pointer->releasedThisFrame = true;
  }
  return true;
}

void PointerInput::Sample() {
  // Old flags and lifted pointers go before the queue is applied, or this frame's own changes
  // would be wiped with them.
  std::erase_if(pointers_, [](const Pointer& p) { return p.releasedThisFrame; });
  for (Pointer& p : pointers_) p.pressedThisFrame = false;
  std::vector<long long> changedIds;
  while (!queue_.empty() && Apply(queue_.front(), changedIds)) queue_.pop_front();
}

}  // namespace engine
