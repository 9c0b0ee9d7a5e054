/*
 * The button runs in a cycle: Awake darkens it, a finished load gives it a handler and lights it,
 * a press darkens it and shows the video, and a completed show asks for the next load. Loads and
 * completions of other placements are ignored.
 */
#include "game/ads/RewardedAdsButton.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace game {
namespace {

namespace zorva = platform::zorva;

}  // namespace

void RewardedAdsButton::Awake() {
  // Must be set before Start, whose load uses it.
  _adUnitId = _androidAdUnitId;
  if (_showAdButton) _showAdButton->interactable = false;
}

// Loaded as soon as the screen starts, so the button lights when the video is ready.
void RewardedAdsButton::Start() { LoadAd(); }

void RewardedAdsButton::OnDestroy() {
  // The handler holds a bare pointer to this component, so it must not outlive it.
  if (_showAdButton) _showAdButton->onClick.RemoveAllListeners();
}

void RewardedAdsButton::LoadAd() { zorva::Network::Get().Load(_adUnitId, this); }

void RewardedAdsButton::OnAdsAdLoaded(const std::string& placementId) {
  if (placementId != _adUnitId || !_showAdButton) return;
  // Runs after every load; without the removal a second load would leave two handlers, and one
  // press would show twice.
  _showAdButton->onClick.RemoveAllListeners();
  _showAdButton->onClick.AddListener([this] { ShowAd(); });
  _showAdButton->interactable = true;
}

void RewardedAdsButton::ShowAd() {
  // Darkened before the show, so a second press cannot ask for the same video; the next load
  // lights it again.
  if (_showAdButton) _showAdButton->interactable = false;
  zorva::Network::Get().Show(_adUnitId, this);
}

void RewardedAdsButton::OnAdsFailedToLoad(const std::string& placementId, zorva::LoadError, const std::string& message) {
  engine::Log::Warning("ads: ", placementId, " failed to load: ", message);
}

void RewardedAdsButton::OnShowFailure(const std::string& placementId, zorva::ShowError, const std::string& message) {
  engine::Log::Warning("ads: ", placementId, " failed to show: ", message);
}

void RewardedAdsButton::OnShowComplete(const std::string& placementId, zorva::ShowCompletionState state) {
  if (placementId == _adUnitId && state == zorva::ShowCompletionState::COMPLETED) LoadAd();
}

}  // namespace game
