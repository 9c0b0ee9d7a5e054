/*
 * Runs a component's life on its object: whether it is live, its named operations, and the delayed
 * calls and routines that Tick moves on. RefreshLive folds the enabled, awoken and destroyed flags
 * and the object's active state into one, and calls OnEnable or OnDisable when that changes.
 * Invoke and StartRoutine queue work and ask for ticks through NeedTicks. Losing the live state
 * drops the routines, while RefreshLive itself leaves delayed calls queued.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

Component::~Component() = default;

Scene& Component::scene() const { return owner_->scene(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  RefreshLive();
}

bool Component::Require(std::string_view who, std::initializer_list<Required> references) {
  // Every null reference is gathered first, so one error names them all.
  std::string missing;
  for (const Required& reference : references) {
    if (reference.pointer) continue;
    if (!missing.empty()) missing += ", ";
    missing += reference.name;
  }
  if (missing.empty()) return true;
  Log::Error(owner_->name(), ": ", who, " needs ", missing, "; switched off");
  SetEnabled(false);
  return false;
}

void Component::RefreshLive() {
  const bool live = awoken_ && !destroyed_ && enabled_ && owner_->activeInHierarchy();
  if (live == live_) return;
  // Stored before the hooks run, so a nested call from OnEnable or OnDisable compares with the new
  // state and does not repeat the hook.
  live_ = live;
  ++owner_->scene().liveChanges_;
  GameObject::HierarchyChanged();
  if (live) {
    if (!started_) owner_->scene().startsPending_ = true;
    OnEnable();
  } else {
    StopAllRoutines();
    OnDisable();
  }
}

void Component::DefineOperation(std::string name, std::function<void()> operation) {
  operations_[std::move(name)] = std::move(operation);
}

bool Component::HasOperation(std::string_view name) const { return operations_.contains(std::string(name)); }

bool Component::RunOperation(std::string_view name) {
  auto it = operations_.find(std::string(name));
  if (it == operations_.end()) return false;
  // Copy: the operation may redefine or remove itself while it runs.
  std::function<void()> op = it->second;
  op();
  return true;
}

void Component::Invoke(std::string name, float seconds) {
  if (!HasOperation(name)) {
    Log::Warning("Invoke: ", owner_->name(), " has no operation \"", name, "\"");
    return;
  }
  // Tick neither counts down nor runs a call in the frame it was made, so even 0 seconds waits for
  // a later one.
  delayed_.push_back({std::move(name), seconds, Time::frameCount});
  NeedTicks();
}

void Component::NeedTicks() {
  if (ticks_) return;
  ticks_ = true;
  owner_->scene().hooksDirty_ = true;
}

bool Component::IsInvoking(std::string_view name) const {
  return std::any_of(delayed_.begin(), delayed_.end(), [&](const DelayedCall& d) { return d.name == name; });
}

void Component::CancelInvoke() { delayed_.clear(); }

void Component::CancelInvoke(std::string_view name) {
  std::erase_if(delayed_, [&](const DelayedCall& d) { return d.name == name; });
}

void Component::StartRoutine(Routine routine) {
  if (!live_) {
    Log::Warning("StartRoutine: ", owner_->name(), " is not active; the routine does not run");
    return;
  }
  // Held by pointer, so the routine stays put if routines_ grows while it runs.
  auto r = std::make_unique<Routine>(std::move(routine));
  r->Begin();
  if (r->Done()) return;
  routines_.push_back(std::move(r));
  NeedTicks();
}

void Component::StopAllRoutines() {
  if (!ticking_) {
    routines_.clear();
    return;
  }
  // A routine may get here from inside its own Tick; parking it in stopped_ keeps it alive until
  // the component's Tick ends.
  for (auto& r : routines_) stopped_.push_back(std::move(r));
  routines_.clear();
}

void Component::Tick(float gameDelta, float realDelta, long long frame) {
  // Delayed calls due this frame run in the order they were made.
  for (size_t i = 0; i < delayed_.size();) {
    DelayedCall& call = delayed_[i];
    // With 0.5 seconds and gameDelta 0.2, the call runs on the third later frame; the 1e-9 below
    // absorbs rounding.
    if (call.frame != frame) call.remaining -= gameDelta;
    if (call.remaining > 1e-9 || call.frame == frame) {
      ++i;
      continue;
    }
    // Copied and erased before running, because the operation may itself change delayed_ and leave
    // the reference dangling.
    const std::string name = call.name;
    delayed_.erase(delayed_.begin() + static_cast<long>(i));
    RunOperation(name);
    if (destroyed_) return;
  }
  // Routines started while ticking are appended and wait for the next frame.
  ticking_ = true;
  const size_t count = routines_.size();
  size_t i = 0;
  for (size_t n = 0; n < count && i < routines_.size(); ++n) {
    Routine* r = routines_[i].get();
    const bool running = r->Tick(gameDelta, realDelta, frame);
    if (i >= routines_.size() || routines_[i].get() != r) continue;  // stopped while it ran
    if (running) {
      ++i;
    } else {
      routines_.erase(routines_.begin() + static_cast<long>(i));
    }
  }
  ticking_ = false;
  stopped_.clear();
}

}  // namespace engine
