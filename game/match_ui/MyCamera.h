#pragma once
// The match camera, on the main camera object "InGame" beside the match controller. It trails the
// ball, or whoever holds it, from targetOffsetPos, easing its position a fixed share of the way
// each step. It never turns: it looks along its offset toward what it follows, so the home side
// attacks toward the same side of the screen all match and the stick means the same all match.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace game {

class Ball;
class CoreGame;

class MyCamera : public engine::Component {
 public:
  // Share of the way to its wanted spot the camera moves each step (60 a second).
  static constexpr float kPositionEase = 0.1f;
  // The box the followed point is kept in, metres from the centre spot: a few metres inside the
  // touchlines (x) and goal lines (z), so that near a corner flag the picture is still mostly pitch.
  static constexpr float kFocusHalfWidth = 16;
  static constexpr float kFocusHalfLength = 17;

  game::Ball* Ball = nullptr;
  engine::Transform* target = nullptr;
  engine::Vector3 targetOffsetPos{0};
  engine::Vector3 oldPos{0};
  CoreGame* coreGame = nullptr;
  bool hasOwner = false;

  void Start() override;
  void LateUpdate() override;

  /// Degrees the view's horizontal direction is turned from +z toward +x.
  float Heading() const;
  /// The least and greatest heading the camera has shown while following play (the heading it
  /// stands at, before it has followed).
  float headingMin() const;
  float headingMax() const;

 private:
  bool Follows() const;
  void NoteHeading();
  static float HeadingOf(engine::Quaternion turn);

  float headingMin_ = 0, headingMax_ = 0;
  bool headingNoted_ = false;
  // The view's turn for the offset it was worked out from, and the heading of the last turn seen.
  engine::Vector3 viewFrom_{0};
  engine::Quaternion view_{engine::kIdentity};
  bool viewKnown_ = false;
  engine::Quaternion headingFrom_{0, 0, 0, 0};
  float heading_ = 0;
};

}  // namespace game
