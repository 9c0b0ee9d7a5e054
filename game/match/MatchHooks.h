#pragma once
// The moments of the match that the layers above it attach to. The match announces them and never
// names who listens, so it builds and plays without training or the menus; each hook is empty while
// nothing listens. Listeners attach while they live and detach when they go.
#include <functional>

namespace game {

struct MatchHooks {
  /// Called when an exercise's win shows: the ball's passing win, the match's win step, the unlock
  /// of the next exercise. Training hides its coin bars.
  static inline std::function<void()> exerciseResultShown;
  /// Answers whether the exercise being played has ended (its win or fail panel shows). Training
  /// sets it while an exercise is played; empty in a match.
  static inline std::function<bool()> exerciseEnded;

  /// Calls the exerciseResultShown listener, if one is attached.
  static void ExerciseResultShown() {
    if (exerciseResultShown) exerciseResultShown();
  }
};

}  // namespace game
