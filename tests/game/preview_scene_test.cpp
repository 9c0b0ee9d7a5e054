// The "Preview" scene shows its field player and keeper whole, on the pitch, through every clip:
// every bone of both stays on the screen and below the two clip names, at 16:9 and 20:9.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/HumanoidRig.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/scenes/ClipCycler.h"
#include "game/scenes/PreviewScene.h"
#include "game/scenes/SceneKit.h"
#include "tests/game/MatchFixture.h"

namespace {

using engine::Vector3;

struct ScreenSize {
  int width, height;
};

class PreviewScene : public game_test::MatchTest, public testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    engine::Screen::width = GetParam().width;
    engine::Screen::height = GetParam().height;
    game::RegisterPreviewScene();
    LoadGameScene(game::names::kPreviewScene, 7, GetParam().width, GetParam().height);
  }
  void TearDown() override {
    MatchTest::TearDown();
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
  }
};

bool OnPitch(Vector3 p) {
  return std::abs(p.x) < game::scenekit::kPitchWidth / 2 && std::abs(p.z) < game::scenekit::kPitchLength / 2;
}

TEST_P(PreviewScene, BothModelsStayInFullViewOnThePitchBelowTheirClipNames) {
  const engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  EXPECT_TRUE(OnPitch(camera->transform().position()));
  const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
  engine::GameObject* models[] = {scene().Find("PreviewPlayer"), scene().Find("PreviewKeeper")};
  float labelsBottom = 0;  // from the top of the screen
  for (engine::GameObject* model : models) {
    ASSERT_NE(model, nullptr);
    // Standing on the pitch, with no board or net between the camera and the model.
    EXPECT_TRUE(OnPitch(model->transform().position())) << model->name();
    const engine::Rect label = model->GetComponent<game::ClipCycler>()->LabelRect();
    EXPECT_GE(label.x, 0) << model->name();
    EXPECT_LE(label.xMax(), w) << model->name();
    labelsBottom = std::max(labelsBottom, label.yMax());
  }
  // Every clip of the longer list in turn: about 26 clips of two to three seconds. The keeper's
  // dives carry its head well away from where it stands.
  const engine::Transform& keeperHead = *models[1]->transform().FindDeep("Bip001 Head");
  const Vector3 headAtRest = keeperHead.position();
  float farthest = 0;
  for (int frame = 0; frame < 60 * 80; frame += 6) {
    Step(6);
    for (engine::GameObject* model : models) {
      for (const engine::HumanoidBone& bone : engine::kHumanoidBones) {
        const engine::Transform* t = model->transform().FindDeep(bone.name);
        ASSERT_NE(t, nullptr) << bone.name;
        const Vector3 p = camera->WorldToScreenPoint(t->position());
        const bool shown = p.z > 0 && p.x > 0 && p.x < w && p.y > 0 && p.y < h - labelsBottom;
        EXPECT_TRUE(shown) << model->name() << " " << bone.name << " at (" << p.x << ", " << p.y << ") frame " << frame;
      }
    }
    farthest = std::max(farthest, glm::length(keeperHead.position() - headAtRest));
    if (HasFailure()) return;
  }
  EXPECT_GT(farthest, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Screens, PreviewScene, testing::Values(ScreenSize{1280, 720}, ScreenSize{2400, 1080}),
                         [](const auto& screen) {
                           return std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height);
                         });

}  // namespace
