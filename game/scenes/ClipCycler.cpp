/*
 * Steps through the clips from a shared name list that the object's Animation has, Update timing
 * each one and OnGUI drawing its name; with none found, both do nothing.
 */
#include "game/scenes/ClipCycler.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/GUI.h"
#include "game/scenes/SceneKit.h"

namespace game {

void ClipCycler::Start() {
  animation_ = gameObject().GetComponent<engine::Animation>();
  if (!animation_) return;
  for (const std::string& name : scenekit::ClipNames()) {
    // Keeping only names that resolve lets PlayCurrent use the clip it looks up without a null
    // check.
    if (animation_->GetClip(name)) clips_.push_back(name);
  }
  PlayCurrent();
}

void ClipCycler::PlayCurrent() {
  if (clips_.empty()) return;
  const std::string& name = clips_[current_];
  animation_->Play(name);
  const engine::AnimationClip* clip = animation_->GetClip(name);
  // With the default loopSeconds, a one-second clip stays 1.6 seconds if it plays once and 2.5 if
  // it loops; a four-second loop gets all four.
  showLength_ = clip->wrapMode == engine::WrapMode::Once ? clip->length + 0.6f : std::max(loopSeconds, clip->length);
  shownFor_ = 0;
}

void ClipCycler::Update() {
  if (clips_.empty()) return;
  shownFor_ += engine::Time::deltaTime;
  if (shownFor_ < showLength_) return;
  // Wraps from the last clip to the first; a lone clip is played again.
  current_ = (current_ + 1) % clips_.size();
  PlayCurrent();
}

namespace {

// The label's box and text on a 720-line screen; other screens scale them by their height.
constexpr float kLabelWidth = 420, kLabelHeight = 56, kLabelFont = 30, kReferenceHeight = 720;

float LabelScale() { return static_cast<float>(engine::Screen::height) / kReferenceHeight; }

}  // namespace

engine::Rect ClipCycler::LabelRect() const {
  const float scale = LabelScale();
  const float width = kLabelWidth * scale;
  // On a 1280 by 720 screen the default centre gives 320 - 210, a left edge of 110.
  return {labelCentre * static_cast<float>(engine::Screen::width) - width / 2, labelTop * scale, width,
          kLabelHeight * scale};
}

void ClipCycler::OnGUI() {
  if (clips_.empty()) return;
  engine::GUIStyle style;
  style.fontSize = kLabelFont * LabelScale();
  style.bold = true;
  style.alignment = engine::TextAnchor::MiddleCenter;
  engine::GUI::Box(LabelRect(), caption + clips_[current_], style);
}

}  // namespace game
