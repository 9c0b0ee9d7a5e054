#pragma once
// The base of every behaviour attached to a GameObject, with the engine's lifecycle hooks,
// named operations, delayed calls and routines.
//
// Hook order: at creation Awake, OnEnable; before the component's first frame Start; then each
// frame: fixed steps (FixedUpdate, physics, trigger and collision callbacks), input, Update,
// routines and delayed calls, animation and its clip events, LateUpdate, rendering, OnGUI.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Collider;
struct Collision;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const { return *transform_; }
  Scene& scene() const;

  /// The component's own switch; hooks run only while it and its object are on.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const { return live_; }

  // ---- Lifecycle hooks
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base versions of the per-frame hooks note that the component has none of its own, so the
  // scene stops calling that hook on it (a component overriding one never calls the base).
  virtual void FixedUpdate() { unusedHooks_ |= HookBit(Hook::FixedUpdate); }
  virtual void Update() { unusedHooks_ |= HookBit(Hook::Update); }
  virtual void LateUpdate() { unusedHooks_ |= HookBit(Hook::LateUpdate); }
  virtual void OnGUI() { unusedHooks_ |= HookBit(Hook::OnGUI); }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// The app went to the background (true) or came back (false).
  virtual void OnApplicationPause(bool /*paused*/) {}

  // ---- Physics callbacks (after each physics step)
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

  // ---- Named operations: what delayed calls, clip events, messages and UI buttons call
  /// Offers an operation under a name; a second definition of a name replaces the first.
  void DefineOperation(std::string name, std::function<void()> operation);
  bool HasOperation(std::string_view name) const;
  /// Runs the named operation; false (and nothing runs) when there is none.
  bool RunOperation(std::string_view name);

  // ---- Delayed calls (game time; they keep counting while the component is disabled)
  /// Runs the named operation after the given seconds of game time.
  void Invoke(std::string name, float seconds);
  bool IsInvoking(std::string_view name) const;
  /// Drops every pending delayed call, or only those of one name.
  void CancelInvoke();
  void CancelInvoke(std::string_view name);

  // ---- Routines (stopped when the component is disabled or destroyed)
  /// Starts a routine: it runs at once up to its first wait.
  void StartRoutine(Routine routine);
  void StopAllRoutines();
  size_t runningRoutines() const { return routines_.size(); }

  /// Whether Start has run.
  bool started() const { return started_; }

  // ---- Required references (checked once, in Start, instead of a guard at every use)
  struct Required {
    const char* name;     ///< the field's name, for the log line
    const void* pointer;  ///< the reference; null when missing
  };
  /// True when every reference is set. Otherwise logs the missing ones once, as
  /// "<object>: <who> needs <name>, ...; switched off", switches this component off and
  /// returns false.
  bool Require(std::string_view who, std::initializer_list<Required> references);

 private:
  friend class GameObject;
  friend class Scene;

  struct DelayedCall {
    std::string name;
    double remaining;
    long long frame;
  };

  enum class Hook : uint8_t { FixedUpdate, Update, LateUpdate, OnGUI };
  static constexpr int kHookCount = 4;
  static constexpr uint8_t HookBit(Hook hook) { return static_cast<uint8_t>(1u << static_cast<unsigned>(hook)); }

  void RefreshLive();
  /// Joins the scene's list of components it ticks (delayed calls and routines).
  void NeedTicks();
  void Tick(float gameDelta, float realDelta, long long frame);

  GameObject* owner_ = nullptr;
  Transform* transform_ = nullptr;  // the owner's, asked for many times a frame
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;
  bool destroyed_ = false;
  uint8_t unusedHooks_ = 0;  // per-frame hooks found to be the base's empty ones
  bool ticks_ = false;       // has had a delayed call or a routine, so the scene ticks it each frame
  std::unordered_map<std::string, std::function<void()>> operations_;
  std::vector<DelayedCall> delayed_;
  std::vector<std::unique_ptr<Routine>> routines_;
  // Routines stopped while one of them runs; kept alive until the running one has returned.
  std::vector<std::unique_ptr<Routine>> stopped_;
  bool ticking_ = false;
};

/// A static pointer to the live instance of a component type, cleared when that instance goes.
///   class Ball : public Component, public LiveInstance<Ball> { void Awake() override { MakeLive(this); } };
///   if (Ball::Instance) ...
template <class T>
class LiveInstance {
 public:
  static inline T* Instance = nullptr;

 protected:
  LiveInstance() = default;
  ~LiveInstance() {
    if (live_ != this) return;
    Instance = nullptr;
    live_ = nullptr;
  }
  void MakeLive(T* self) {
    Instance = self;
    live_ = this;
  }

 private:
  static inline const LiveInstance* live_ = nullptr;
};

}  // namespace engine
