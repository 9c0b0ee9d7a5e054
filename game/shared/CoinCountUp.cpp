/*
 * Animates two figures from one eased fraction of elapsed real time. Count stores the amounts and
 * resets the clock, Update advances it, and Finish writes the end figures after a tap or when time
 * runs out. Show writes both texts and the figure Update compares with.
 */
#include "game/shared/CoinCountUp.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

bool TappedThisFrame() {
  const auto& pointers = engine::Input::GetPointers();
  return std::any_of(pointers.begin(), pointers.end(), [](const engine::Pointer& p) { return p.pressedThisFrame; });
}

}  // namespace

void CoinCountUp::Count(int earned, int total) {
  earned_ = std::max(0, earned);
  total_ = total;
  elapsed_ = 0;
  nextTick_ = 0;
  counting_ = earned_ > 0;
  Show(counting_ ? 0 : earned_);
}

void CoinCountUp::Finish() {
  if (!counting_) return;
  counting_ = false;
  Show(earned_);
}

void CoinCountUp::Update() {
  // While covered, the clock stands still and taps are ignored.
  if (!counting_ || (covered && covered())) return;
  if (TappedThisFrame()) return Finish();
  elapsed_ += engine::Time::unscaledDeltaTime;
  if (elapsed_ >= kSeconds) return Finish();
  // Fast at first, slowing into the final figure, as a counter winding down.
  const double t = elapsed_ / kSeconds;
  // At t = 0.5 this gives 0.75, so 100 coins already read 75.
  const double eased = 1 - (1 - t) * (1 - t);
  const int shown = static_cast<int>(std::floor(eased * earned_));
  if (shown != shown_ && elapsed_ >= nextTick_) {
    nextTick_ = elapsed_ + kTickEvery;
    Tick();
  }
  Show(shown);
}

void CoinCountUp::Show(int earned) {
  shown_ = earned;
  if (earnedText) earnedText->text = std::to_string(earned);
  // total_ - earned_ is the old balance: 100 earned of 500 runs from 400 to 500.
  if (totalText) totalText->text = std::to_string(total_ - earned_ + earned);
}

void CoinCountUp::Tick() {
  auto* source = gameObject().GetComponent<engine::AudioSource>();
  if (source && tick) source->PlayOneShot(tick);
}

}  // namespace game
