#pragma once
// Notes every goal of the match with its side and the clock at that moment, for the run report.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class CoreGame;
class ScorerTimeHUD;

class MatchRecorder : public engine::Component, public engine::LiveInstance<MatchRecorder> {
 public:
  struct GoalRecord {
    std::string side;   ///< "home" or "away"
    std::string clock;  ///< the match clock, "mm:ss"
  };

  CoreGame* coreGame = nullptr;
  ScorerTimeHUD* clock = nullptr;

  void Awake() override { MakeLive(this); }
  void LateUpdate() override;

  const std::vector<GoalRecord>& goals() const { return goals_; }

 private:
  void Note(int& seen, int now, const char* side);

  std::vector<GoalRecord> goals_;
  int seenLocal_ = 0;
  int seenVisit_ = 0;
};

}  // namespace game
