#pragma once
// Notes what happened in the match for the run report: every goal with its side and the clock,
// and per side the shots, the keeper's saves, the passes (and how many reached a team-mate) and
// the time with the ball. It only watches the ball and the players; play never depends on it.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class CoreGame;
class ScorerTimeHUD;

class MatchRecorder : public engine::Component, public engine::LiveInstance<MatchRecorder> {
 public:
  struct GoalRecord {
    std::string side;   ///< "home" or "away"
    std::string clock;  ///< the match clock, "mm:ss"
  };
  struct SideStats {
    int shots = 0;
    int saves = 0;  ///< the side's keeper caught or touched an opponent's shot
    int passes = 0;
    int passesCompleted = 0;  ///< the next player to take the ball was a team-mate
    double secondsOnBall = 0;  ///< a field player of the side had the ball at its feet
  };

  CoreGame* coreGame = nullptr;
  ScorerTimeHUD* clock = nullptr;

  void Awake() override { MakeLive(this); }
  void Start() override;
  void LateUpdate() override;

  const std::vector<GoalRecord>& goals() const { return goals_; }
  const SideStats& home() const { return sides_[0]; }
  const SideStats& away() const { return sides_[1]; }
  /// The home side's share of the time either side had the ball, 0.5 before anyone had it.
  double HomePossession() const;

 private:
  enum class Kick { None, Pass, Shot };

  void NoteGoals(int& seen, int now, const char* side);
  void NoteBall();
  void NoteNewOwner(engine::GameObject& owner);
  static int SideOf(const engine::GameObject& object);  // 0 home, 1 away, -1 neither

  std::vector<GoalRecord> goals_;
  int seenLocal_ = 0;
  int seenVisit_ = 0;
  SideStats sides_[2];
  engine::GameObject* lastOwner_ = nullptr;
  Kick lastKick_ = Kick::None;
  int kickSide_ = -1;
};

}  // namespace game
