#pragma once
// The on-screen shoot control's one-shot flags: a press of "Fire1" starts charging a shot, its
// release lets the shot go.
//
// How the match scene wires its on-screen buttons
// -----------------------------------------------
// The ball reads "Fire1" held as the pass input and "Fire2" held as the shoot input, while this
// component turns "Fire1" into shot flags and Pass turns "Fire2" into a pass request. A button that
// fed both readers would do two things at once: a pass button on "Fire2" also charges a shot and
// leaves a shot armed behind it that fires the moment the next player presses shoot; a shoot button
// on "Fire1" passes the ball away before the shot. So the scene uses the ball's own reading:
//   - the pass button holds "Fire1" (kPassButton): pass with the ball, tackle without it;
//   - the shoot button holds "Fire2" (kShootButton): held, it charges (timeShootButtonPressed),
//     released, it shoots if the same player still has the ball;
//   - no active object carries Shoot or Pass (a gamepad's A and B give the same two names).
// The autoplay bot presses the same two names.
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace game {

class Ball;

/// The virtual button the on-screen pass button holds while pressed.
inline constexpr const char* kPassButton = "Fire1";
/// The virtual button the on-screen shoot button holds while pressed.
inline constexpr const char* kShootButton = "Fire2";

class Shoot : public engine::Component {
 public:
  game::Ball* Ball = nullptr;
  /// The control's own screen rectangle (pixels, origin bottom-left), taken at creation.
  engine::Rect rect;

  void Awake() override;
  void Update() override;
};

}  // namespace game
