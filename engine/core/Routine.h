#pragma once
// Routines: timed sequences written as C++20 coroutines and run by their component.
//
//   engine::Routine Blink() { co_await engine::Wait(0.5f); light.SetActive(false); }
//   StartRoutine(Blink());
//
// A routine runs at once up to its first wait; after that it is resumed in the routines phase of
// the frame in which its wait ends. It is stopped (destroyed) when its component is disabled or
// destroyed.
#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

class Routine {
 public:
  enum class WaitKind { None, NextFrame, GameTime, RealTime };

  struct promise_type {
    WaitKind kind = WaitKind::None;
    double remaining = 0;
    long long suspendedFrame = -1;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  /// True once the body has returned (or for an empty routine).
  bool Done() const { return !handle_ || handle_.done(); }
  /// Runs the body up to its first wait.
  void Begin();
  /// Counts one frame's clocks against the wait and resumes the body when it is over.
  /// A wait begun in this very frame does not count this frame. Returns !Done().
  bool Tick(float gameDelta, float realDelta, long long frame);

 private:
  Handle handle_;
};

/// What `co_await` takes: a wait of game seconds, real seconds, or until the next frame.
struct WaitFor {
  Routine::WaitKind kind;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

/// Waits the given seconds of game time (stands still while the time scale is 0).
inline WaitFor Wait(double seconds) { return {Routine::WaitKind::GameTime, seconds}; }
/// Waits the given seconds of unscaled time.
inline WaitFor WaitRealtime(double seconds) { return {Routine::WaitKind::RealTime, seconds}; }
/// Waits until the next frame's routines phase.
inline WaitFor NextFrame() { return {Routine::WaitKind::NextFrame, 0}; }

}  // namespace engine
