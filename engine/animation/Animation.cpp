#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/AnimationWorld.h"
#include "engine/animation/ClipSampling.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// A very short looping clip may wrap many times in one frame; its events fire at most this often.
constexpr int kMaxPassesPerFrame = 4;

bool Cycles(WrapMode mode) { return mode == WrapMode::Loop || mode == WrapMode::PingPong; }

float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// Seconds of one full cycle of state time: a pass for Loop, there and back for PingPong.
float Period(WrapMode mode, float length) { return mode == WrapMode::PingPong ? 2 * length : length; }

// The clip time to sample for a state time.
float LocalTime(WrapMode mode, float time, float length) {
  if (mode == WrapMode::PingPong && time > length) time = 2 * length - time;
  return Clamp(time, 0, length);
}

// State time brought back into the range its wrap mode uses. Inline: it runs twice for every
// playing clip every frame, and is mostly a comparison or two.
inline float Normalise(WrapMode mode, float time, float length) {
  time = std::max(Finite(time, 0), 0.0f);
  if (!Cycles(mode)) return std::min(time, length);
  const float period = Period(mode, length);
  if (time < period) return time;  // what fmod gives back, without its cost
  return period > 0 ? std::fmod(time, period) : 0;
}

}  // namespace

Animation::~Animation() {
  if (world_) world_->Remove(*this);
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip) {
  if (!clip) return;
  auto [it, added] = entries_.try_emplace(clip->name);
  Entry& entry = it->second;
  if (added) {
    byName_.emplace(it->first, &entry);
    order_.clear();
    playing_.clear();
    for (auto& [name, e] : entries_) {
      e.order = order_.size();
      order_.push_back(&e);
      if (e.state.enabled) playing_.push_back(&e);
    }
  }
  entry.state.wrapMode = clip->wrapMode;
  entry.state.clip = std::move(clip);
  if (!added) entry.state.time = Normalise(entry.state.wrapMode, entry.state.time, entry.state.length());
  bindingDirty_ = true;
}

AnimationClip* Animation::GetClip(const std::string& name) const {
  const Entry* entry = Find(name);
  return entry ? entry->state.clip.get() : nullptr;
}

AnimationState* Animation::operator[](const std::string& name) {
  Entry* entry = Find(name);
  return entry ? &entry->state : nullptr;
}

Animation::Entry* Animation::Find(const std::string& name) {
  return const_cast<Entry*>(std::as_const(*this).Find(name));
}

const Animation::Entry* Animation::Find(const std::string& name) const {
  for (const auto& [recentName, recent] : recent_) {
    if (recent && recentName == name) return recent;
  }
  return FindByHash(name);
}

const Animation::Entry* Animation::FindByHash(const std::string& name) const {
  auto it = byName_.find(name);
  if (it == byName_.end()) return nullptr;
  recent_[recentNext_] = *it;
  recentNext_ = (recentNext_ + 1) % recent_.size();
  return it->second;
}

bool Animation::Play(const std::string& name) {
  Entry* entry = Find(name);
  if (!entry) {
    Log::Warning("Animation on ", gameObject().name(), ": no clip \"", name, "\" to play");
    return false;
  }
  for (Entry* e : order_) {
    if (e != entry) StopEntry(*e);
  }
  if (!entry->state.enabled) {
    SetPlaying(*entry, true);
    entry->state.time = 0;
    entry->fresh = true;
  }
  entry->state.weight = 1;
  entry->targetWeight = 1;
  entry->fadeRate = 0;
  entry->endsNow = false;
  return true;
}

bool Animation::Play() { return !defaultClip.empty() && Play(defaultClip); }

void Animation::CrossFade(const std::string& name, float fadeLength) {
  if (!(fadeLength > 0)) {
    Play(name);
    return;
  }
  Entry* entry = Find(name);
  if (!entry) {
    Log::Warning("Animation on ", gameObject().name(), ": no clip \"", name, "\" to cross-fade to");
    return;
  }
  const float rate = 1 / fadeLength;
  for (Entry* e : playing_) {
    if (e == entry) continue;
    e->targetWeight = 0;
    e->fadeRate = rate;
  }
  if (!entry->state.enabled) {
    SetPlaying(*entry, true);
    entry->state.time = 0;
    entry->state.weight = 0;
    entry->fresh = true;
  }
  entry->targetWeight = 1;
  entry->fadeRate = rate;
  entry->endsNow = false;
}

void Animation::Stop() {
  for (Entry* e : order_) StopEntry(*e);
}

void Animation::Stop(const std::string& name) {
  if (Entry* entry = Find(name)) StopEntry(*entry);
}

void Animation::SetPlaying(Entry& entry, bool playing) {
  if (entry.state.enabled == playing) return;
  entry.state.enabled = playing;
  // playing_ keeps order_'s order, in which the entries are advanced and blended.
  const auto at = std::lower_bound(playing_.begin(), playing_.end(), entry.order,
                                   [](const Entry* e, size_t order) { return e->order < order; });
  if (playing) {
    playing_.insert(at, &entry);
  } else {
    playing_.erase(at);
  }
}

void Animation::StopEntry(Entry& entry) {
  if (entry.state.enabled) SetPlaying(entry, false);  // Play stops every clip, most of them stopped already
  entry.state.time = 0;
  entry.state.weight = 0;
  entry.targetWeight = 0;
  entry.fadeRate = 0;
  entry.fresh = false;
  entry.endsNow = false;
}

bool Animation::IsPlaying(const std::string& name) const {
  const Entry* entry = Find(name);
  return entry && entry->state.enabled;
}

bool Animation::isPlaying() const {
  return !playing_.empty();
}

void Animation::Start() {
  if (playAutomatically && !isPlaying()) Play();
}

void Animation::OnEnable() {
  world_ = &scene().Extension<AnimationWorld>();
  world_->Add(*this);
  bindingDirty_ = true;
}

void Animation::OnDisable() {
  if (world_) world_->Remove(*this);
  world_ = nullptr;
}

// ---- The frame
//
// Advance, AddTrack and WriteBone run for every playing clip, posed track and posed bone every
// frame, and each does little: forced in line, they save their calls, a fifth of their work.

void Animation::Animate(float dt) {
  if (bindingDirty_) Bind();
  dt = std::max(Finite(dt, 0), 0.0f);
  bool posed = false;
  bool ends = false;
  for (Entry* e : playing_) {
    if (!e->state.clip) continue;
    Advance(*e, dt);
    posed = posed || e->state.weight > 0;
    ends = ends || e->endsNow;
  }
  // Headless, only the bones play reads are posed (most rigs have none): the rest would only be drawn.
  if (posed && (Engine::ComputesUnseen() || !keptSlots_.empty())) Sample();
  if (ends) StopEnded();
  if (!pending_.empty()) FireEvents();
}

// Only a playing entry ends, and only in the frame that advanced it to its end.
void Animation::StopEnded() {
  // From the back, as each one leaves the list.
  for (size_t i = playing_.size(); i-- > 0;) {
    if (playing_[i]->endsNow) StopEntry(*playing_[i]);
  }
}

[[gnu::always_inline]] inline void Animation::Advance(Entry& entry, float dt) {
  AnimationState& s = entry.state;
  const bool fadingOut = entry.fadeRate > 0 && entry.targetWeight < s.weight;
  if (entry.fadeRate > 0) {
    const float step = entry.fadeRate * dt;
    s.weight = s.weight < entry.targetWeight ? std::min(s.weight + step, entry.targetWeight)
                                             : std::max(s.weight - step, entry.targetWeight);
    if (s.weight == entry.targetWeight) entry.fadeRate = 0;
    if (fadingOut && s.weight <= 0) entry.endsNow = true;
  }

  const float length = std::max(Finite(s.clip->length, 0), 0.0f);
  const float advance = dt * std::max(Finite(s.speed, 0), 0.0f);
  const float from = Normalise(s.wrapMode, s.time, length);
  float to = from + advance;
  if (!Cycles(s.wrapMode) && to >= length) {
    to = length;
    if (s.wrapMode == WrapMode::Once) entry.endsNow = true;
  }
  if (advance > 0 && !fadingOut && !s.clip->events.empty()) CollectEvents(entry, from, to);  // most clips have none
  if (advance > 0) entry.fresh = false;
  s.time = Normalise(s.wrapMode, to, length);
  entry.sampleTime = LocalTime(s.wrapMode, s.time, length);
}

// Queues the events passed over while state time moved from `from` to `to` (not wrapped).
// Each event sits at one point of a cycle (two for PingPong: there and back); a point fires when
// from < point <= to, and at from itself when the clip has just started.
void Animation::CollectEvents(Entry& entry, float from, float to) {
  const AnimationClip& clip = *entry.state.clip;
  const WrapMode mode = entry.state.wrapMode;
  const float length = std::max(Finite(clip.length, 0), 0.0f);
  const float period = Cycles(mode) ? Period(mode, length) : 0;
  auto consider = [&](size_t index, float point, bool first) {
    if ((from < point || (first && entry.fresh && point == from)) && point <= to) pending_.push_back({entry.state.clip, index});
  };
  for (int pass = 0; pass < kMaxPassesPerFrame; ++pass) {
    const float base = pass * period;
    if (base > to) break;
    for (size_t i = 0; i < clip.events.size(); ++i) consider(i, base + Clamp(clip.events[i].time, 0, length), pass == 0);
    if (mode == WrapMode::PingPong) {
      for (size_t i = clip.events.size(); i-- > 0;) {
        const float t = Clamp(clip.events[i].time, 0, length);
        if (t > 0 && t < length) consider(i, base + 2 * length - t, false);
      }
    }
    if (period <= 0) break;
  }
}

void Animation::FireEvents() {
  for (size_t i = 0; i < pending_.size(); ++i) {
    const AnimationClip& clip = *pending_[i].clip;
    if (pending_[i].index >= clip.events.size()) continue;
    // A copy: the operation may add events to the clip while it runs.
    firing_ = clip.events[pending_[i].index].function;
    gameObject().SendMessage(firing_);
  }
  pending_.clear();
}

// ---- Sampling

void Animation::KeepPosed(const Transform& bone) {
  keptBones_.push_back(&bone);
  bindingDirty_ = true;
}

bool Animation::IsKept(const Transform& bone) const {
  for (const Transform* kept : keptBones_) {
    for (const Transform* t = kept; t; t = t->parent()) {
      if (t == &bone) return true;
    }
  }
  return false;
}

void Animation::Sample() {
  const bool all = Engine::ComputesUnseen();
  auto eachSlot = [&](auto&& f) {
    if (all) {
      for (Slot& slot : slots_) f(slot);
    } else {
      for (size_t i : keptSlots_) f(slots_[i]);
    }
  };
  // The sums start at zero: a frame adds only to the slots it writes, and WriteBone clears them.
  for (const Entry* e : playing_) {
    const float w = Clamp(Finite(e->state.weight, 0), 0, 1);
    if (w <= 0 || !e->state.clip) continue;
    if (!all) {
      for (size_t i : e->keptTracks) {
        if (i < e->state.clip->tracks.size()) AddTrack(*e, i, w);
      }
      continue;
    }
    const size_t tracks = std::min(e->state.clip->tracks.size(), e->trackSlots.size());
    for (size_t i = 0; i < tracks; ++i) {
      if (e->trackSlots[i] >= 0) AddTrack(*e, i, w);
    }
  }
  eachSlot([this](Slot& slot) { WriteBone(slot); });
}

[[gnu::always_inline]] inline void Animation::AddTrack(const Entry& entry, size_t track, float weight) {
  const BoneTrack& bones = entry.state.clip->tracks[track];
  Slot& slot = slots_[static_cast<size_t>(entry.trackSlots[track])];
  Quaternion q;
  if (SampleRotationUnnormalized(bones, entry.sampleTime, q)) {
    if (glm::dot(slot.rotationSum, q) < 0) q = -q;
    slot.rotationSum += q * weight;
    slot.rotationWeight += weight;
  }
  Vector3 p;
  if (SamplePositionOf(bones, entry.sampleTime, p)) {
    slot.positionSum += p * weight;
    slot.positionWeight += weight;
  }
}

[[gnu::always_inline]] inline void Animation::WriteBone(Slot& slot) {
  Transform& bone = *slot.bone;
  if (slot.animatesRotation) {
    Quaternion q = slot.rotationSum;
    if (slot.rotationWeight < 1) {
      const Quaternion rest = glm::dot(q, slot.restRotation) < 0 ? -slot.restRotation : slot.restRotation;
      q += rest * (1 - slot.rotationWeight);
    }
    bone.SetLocalRotation(glm::dot(q, q) > 1e-12f ? q : slot.restRotation);  // it normalises
  }
  if (slot.animatesPosition) {
    const float w = slot.positionWeight;
    const Vector3 p = w >= 1 ? slot.positionSum / w : slot.positionSum + slot.restPosition * (1 - w);
    if (bone.localPosition() != p) bone.SetLocalPosition(p);
  }
  slot.positionSum = Vector3(0);
  slot.positionWeight = 0;
  slot.rotationSum = Quaternion(0, 0, 0, 0);
  slot.rotationWeight = 0;
}

void Animation::Bind() {
  bindingDirty_ = false;
  // Clips share most of their bones: each name is looked for in the rig once.
  std::unordered_map<std::string_view, int> slotByName;
  for (auto& [name, e] : entries_) {
    const std::vector<BoneTrack>& tracks = e.state.clip->tracks;
    e.trackSlots.assign(tracks.size(), -1);
    for (size_t i = 0; i < tracks.size(); ++i) {
      auto [known, added] = slotByName.try_emplace(tracks[i].bone, -1);
      if (added) {
        if (Transform* bone = transform().FindDeep(tracks[i].bone)) known->second = SlotFor(*bone);
      }
      const int slot = known->second;
      if (slot < 0) continue;
      e.trackSlots[i] = slot;
      slots_[static_cast<size_t>(slot)].animatesPosition |= !tracks[i].positionTimes.empty();
      slots_[static_cast<size_t>(slot)].animatesRotation |= !tracks[i].rotationTimes.empty();
    }
  }
  keptSlots_.clear();
  for (size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].kept = IsKept(*slots_[i].bone);
    if (slots_[i].kept) keptSlots_.push_back(i);
  }
  for (auto& [name, e] : entries_) {
    e.keptTracks.clear();
    for (size_t i = 0; i < e.trackSlots.size(); ++i) {
      if (e.trackSlots[i] >= 0 && slots_[static_cast<size_t>(e.trackSlots[i])].kept) e.keptTracks.push_back(i);
    }
  }
}

// The slot of a bone, made on first sight with the bone's current local pose as its rest pose.
int Animation::SlotFor(Transform& bone) {
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].bone == &bone) return static_cast<int>(i);
  }
  Slot slot;
  slot.bone = &bone;
  slot.restPosition = bone.localPosition();
  slot.restRotation = bone.localRotation();
  slots_.push_back(slot);
  return static_cast<int>(slots_.size() - 1);
}

}  // namespace engine
