#pragma once
// Moments the match camera is judged at, in the real "Football_Match" scene: the ball at the feet
// of the controlled player near each corner flag, held still while the camera settles; and where
// the ball and the controlled player then fall on the screen against the on-screen controls.
// Shared by the headless framing test and the end-to-end pictures of the same moments.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "game/match/Ball.h"
#include "game/match/CoreGame.h"
#include "game/players/Player.h"
#include "game/scenes/SceneKit.h"
#include "game/shared/Names.h"

namespace game_test {

struct CameraMoment {
  const char* name;
  engine::Vector3 ball;  ///< where the controlled player stands with the ball
};

/// A metre and a half inside each corner flag.
inline std::array<CameraMoment, 4> CornerMoments() {
  const float x = game::scenekit::kPitchWidth / 2 - 1.5f, z = game::scenekit::kPitchLength / 2 - 1.5f;
  return {{{"corner_north_east", {x, 0, z}},
           {"corner_north_west", {-x, 0, z}},
           {"corner_south_east", {x, 0, -z}},
           {"corner_south_west", {-x, 0, -z}}}};
}

/// A controlled player this near the ball is in the picture with it; farther away (a long pass
/// hands the control to a player far off) he may be out of it.
inline constexpr float kNearBall = 8;

/// Frames the camera is given to settle on a still target: its look eases 3 % a frame, so after
/// 300 frames less than a ten-thousandth of the way is left.
inline constexpr int kSettleFrames = 300;

/// Gives the ball to the first home player at spot and makes it the controlled player; runs a few
/// frames of play so the camera zones see the ball arrive, then holds play still (time scale 0:
/// the camera eases per frame, so it settles while nothing else moves). Leaves the time scale at 0.
inline game::Player& HoldAtMoment(engine::Engine& engine, engine::Vector3 spot) {
  game::CoreGame& core = *game::CoreGame::Instance;
  game::Ball& ball = *game::Ball::Instance;
  game::Player& player = *core.playersLocal.front();
  const auto place = [&] {
    player.transform().SetPosition(spot);
    ball.transform().SetPosition(spot + engine::Vector3(0, 0.2f, 0.5f));
    ball.owner = &player.gameObject();
    ball.inputPlayer = &player.gameObject();
  };
  for (int i = 0; i < 5; ++i) {
    place();
    engine.Step();
  }
  engine::Time::timeScale = 0;
  place();
  for (int i = 0; i < kSettleFrames; ++i) engine.Step();
  return player;
}

/// Screen rectangles (pixels, origin bottom-left) of what the match draws over play: the stick,
/// the pass and shoot buttons, the pause and menu buttons, and the score card with the clock.
inline std::vector<std::pair<std::string, engine::Rect>> ControlRects(engine::Scene& scene) {
  std::vector<std::pair<std::string, engine::Rect>> rects;
  for (const char* name :
       {game::names::kJoystickObject, game::names::kPassButtonObject, game::names::kShootButtonObject,
        game::names::kPauseButtonObject, "HomeButton", "Score_Bar_Img", "ClockPanel"}) {
    const engine::GameObject* object = scene.Find(name);
    const auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (rect) rects.emplace_back(name, rect->screenRect());
  }
  return rects;
}

/// Why a world point is badly framed: off the screen (or behind the camera), or under a control
/// (grown by margin pixels); empty when it is clear.
inline std::string FramingFault(const engine::Camera& camera, engine::Vector3 world,
                                const std::vector<std::pair<std::string, engine::Rect>>& controls, float margin,
                                float width, float height) {
  const engine::Vector3 p = camera.WorldToScreenPoint(world);
  if (p.z <= 0 || p.x < margin || p.x > width - margin || p.y < margin || p.y > height - margin) {
    return "off the screen at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
  }
  for (const auto& [name, r] : controls) {
    const engine::Rect grown{r.x - margin, r.y - margin, r.width + 2 * margin, r.height + 2 * margin};
    if (grown.Contains({p.x, p.y}))
      return "under " + name + " at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
  }
  return "";
}

/// The share of the screen through which the camera sees the pitch (its lines and the strip
/// beyond them up to the boards), from a grid of rays: the rest shows boards, stands and sky.
inline double PitchShare(const engine::Camera& camera, float width, float height) {
  const float halfX = game::scenekit::kPitchWidth / 2 + 2, halfZ = game::scenekit::kPitchLength / 2 + 2;
  constexpr int kSteps = 32;
  int onPitch = 0;
  for (int i = 0; i < kSteps; ++i) {
    for (int j = 0; j < kSteps; ++j) {
      const engine::Ray ray = camera.ScreenPointToRay({(i + 0.5f) * width / kSteps, (j + 0.5f) * height / kSteps, 0});
      if (ray.direction.y >= 0) continue;
      const engine::Vector3 ground = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
      onPitch += std::abs(ground.x) < halfX && std::abs(ground.z) < halfZ;
    }
  }
  return static_cast<double>(onPitch) / (kSteps * kSteps);
}

}  // namespace game_test
