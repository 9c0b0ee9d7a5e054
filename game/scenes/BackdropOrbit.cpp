/*
 * Derives the camera's whole pose from one angle, advanced each frame, so no positional drift
 * builds up.
 */
#include "game/scenes/BackdropOrbit.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void BackdropOrbit::Update() {
  angle = std::fmod(angle + degreesPerSecond * engine::Time::unscaledDeltaTime, 360.0f);
  Place();
}

void BackdropOrbit::Place() {
  const float radians = glm::radians(angle);
  // Angle 0 lies on the centre's +z side, 90 on its +x side.
  transform().SetPosition(center + engine::Vector3(std::sin(radians) * radius, height, std::cos(radians) * radius));
  transform().LookAt(center + engine::Vector3(0, 1.5f, 0));
}

}  // namespace game
