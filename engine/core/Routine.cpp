/*
 * Moves a coroutine along one wait at a time: await_suspend records the wait and its frame in the
 * promise, Tick counts it down and resumes the body.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::Begin() {
  if (handle_ && !handle_.done()) handle_.resume();
}

bool Routine::Tick(float gameDelta, float realDelta, long long frame) {
  if (Done()) return false;
  promise_type& p = handle_.promise();
  if (p.suspendedFrame == frame) return true;
  switch (p.kind) {
    case WaitKind::GameTime: p.remaining -= gameDelta; break;
    case WaitKind::RealTime: p.remaining -= realDelta; break;
    case WaitKind::NextFrame:
    case WaitKind::None: p.remaining = 0; break;
  }
  if (p.remaining > 1e-9) return true;
  // Cleared before the resume because the body may reach its next co_await inside it, and
  // await_suspend then stores the new wait; clearing afterwards would erase that.
  p.kind = WaitKind::None;
  handle_.resume();
  return !Done();
}

void WaitFor::await_suspend(Routine::Handle h) const noexcept {
  Routine::promise_type& p = h.promise();
  p.kind = kind;
  p.remaining = seconds;
  p.suspendedFrame = Time::frameCount;
}

}  // namespace engine
