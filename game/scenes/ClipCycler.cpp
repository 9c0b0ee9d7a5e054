#include "game/scenes/ClipCycler.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/GUI.h"
#include "game/scenes/SceneKit.h"

namespace game {

void ClipCycler::Start() {
  animation_ = gameObject().GetComponent<engine::Animation>();
  if (!animation_) return;
  for (const std::string& name : scenekit::ClipNames()) {
    if (animation_->GetClip(name)) clips_.push_back(name);
  }
  PlayCurrent();
}

void ClipCycler::PlayCurrent() {
  if (clips_.empty()) return;
  const std::string& name = clips_[current_];
  animation_->Play(name);
  const engine::AnimationClip* clip = animation_->GetClip(name);
  showLength_ = clip->wrapMode == engine::WrapMode::Once ? clip->length + 0.6f : std::max(loopSeconds, clip->length);
  shownFor_ = 0;
}

void ClipCycler::Update() {
  if (clips_.empty()) return;
  shownFor_ += engine::Time::deltaTime;
  if (shownFor_ < showLength_) return;
  current_ = (current_ + 1) % clips_.size();
  PlayCurrent();
}

void ClipCycler::OnGUI() {
  if (clips_.empty()) return;
  engine::GUIStyle style;
  style.fontSize = 30;
  style.bold = true;
  style.alignment = engine::TextAnchor::MiddleCenter;
  engine::GUI::Box({labelX, labelY, 420, 56}, caption + clips_[current_], style);
}

}  // namespace game
