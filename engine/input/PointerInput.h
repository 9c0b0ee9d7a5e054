#pragma once
// Fingers and the mouse as a list of pointers in screen pixels (origin bottom-left). Presses,
// moves and releases are queued so that a tap shorter than a frame is still seen going down in
// one frame and up in the next.
#include <deque>
#include <vector>

#include "engine/input/Input.h"

union SDL_Event;

namespace engine {

class PointerInput {
 public:
  /// The window's size in the units of its mouse events; finger positions are scaled by it.
  void SetScreenSize(int width, int height);
  /// Takes finger and left-mouse-button events and window size changes; other events are ignored.
  void HandleSdlEvent(const SDL_Event& event);
  /// A pointer goes down, moves or is lifted at a position in pixels, origin bottom-left.
  void Press(long long id, Vector2 position) { queue_.push_back({id, Change::Kind::Press, position}); }
  void Move(long long id, Vector2 position) { queue_.push_back({id, Change::Kind::Move, position}); }
  void Release(long long id, Vector2 position) { queue_.push_back({id, Change::Kind::Release, position}); }
  /// Starts a frame: drops pointers lifted in the last one and applies queued changes.
  void Sample();
  /// Active pointers in the order they went down, including those lifted this frame; valid until the next Sample().
  const std::vector<Pointer>& pointers() const { return pointers_; }

 private:
  struct Change {
    enum class Kind { Press, Move, Release };
    long long id;
    Kind kind;
    Vector2 position;
  };
  Vector2 FromWindow(int x, int y) const;
  Vector2 FromNormalised(float x, float y) const;
  Pointer* Find(long long id);
  /// False when the change must wait for the next frame.
  bool Apply(const Change& change, std::vector<long long>& changedIds);

  float width_ = 1280, height_ = 720;
  std::deque<Change> queue_;
  std::vector<Pointer> pointers_;
};

}  // namespace engine
