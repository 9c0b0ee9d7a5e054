#pragma once
// Stands the kit showroom's models where a screen area shows them: each pedestal is put on the
// camera's view at a point of the area (fractions of it), whatever the screen's shape, and again
// whenever the screen changes size. The area must fill a fraction of the screen by its anchors.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace game {

class ShowroomStage : public engine::Component {
 public:
  struct Pedestal {
    engine::GameObject* object = nullptr;
    /// Where its feet go: fractions of the area, (0, 0) bottom-left.
    engine::Vector2 inArea{0.5f, 0.3f};
  };

  engine::Camera* camera = nullptr;
  engine::RectTransform* area = nullptr;
  std::vector<Pedestal> pedestals;
  /// Distance of the pedestals from the camera, along its view.
  float depth = 7;

  void Start() override;
  void Update() override;

 private:
  void Place();
  int placedWidth_ = 0;
  int placedHeight_ = 0;
};

}  // namespace game
