/*
 * Compares each pointer with its last position in last_ to turn per-frame samples into down, move
 * and up calls.
 */
#include "app/PointerBridge.h"

#include "engine/input/Input.h"
#include "engine/ui/CanvasSystem.h"

namespace app {

void PointerBridge::SampleInput() {
  for (const engine::Pointer& p : engine::Input::GetPointers()) {
    const int id = static_cast<int>(p.id);
    if (p.pressedThisFrame) ui_.PointerDown(id, p.position.x, p.position.y);
    auto last = last_.find(p.id);
    // A press already carries its position, so no move follows it in that frame.
    if (!p.pressedThisFrame && (last == last_.end() || last->second != p.position)) {
      ui_.PointerMove(id, p.position.x, p.position.y);
    }
    last_[p.id] = p.position;
    if (p.releasedThisFrame) {
      ui_.PointerUp(id, p.position.x, p.position.y);
      last_.erase(p.id);
    }
  }
}

}  // namespace app
