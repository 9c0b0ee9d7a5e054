#pragma once
// The match clock on a text element: counts match time in the physics step while the match is in
// open play, on a 90-minute scale that a whole match covers in "TimeMatch" real minutes.
#include <string>

#include "engine/core/Component.h"
#include "game/shared/StoreKeys.h"

namespace game {

class CoreGame;

class ScorerTimeHUD : public engine::Component {
 public:
  float timeMatch = 0;
  int minutes = 0;
  int seconds = 0;
  CoreGame* coreGame = nullptr;
  int timeMatchOptions = keys::kDefaultTimeMatch;

  void Start() override;
  void FixedUpdate() override;

  /// The reading as the clock shows it, "mm:ss".
  std::string ClockText() const;

 private:
  void ShowClock();

  // The reading last written to the text: it changes once a match second, the steps come faster.
  int shownMinutes_ = -1;
  int shownSeconds_ = -1;
  std::string shown_;
};

}  // namespace game
