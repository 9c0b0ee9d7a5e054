/*
 * Checks the arithmetic and selection rules around a camera: projecting world points to the screen
 * and back, casting rays from pixels, picking the main camera, choosing what a render queue takes,
 * sizing the scene's target and pacing frames. The camera tests build objects in a fresh engine
 * and read results straight from the component, with the screen held at 1280 by 720 so that
 * expected pixels can be worked out by hand. The resolution and pacing tests call free functions
 * and need no engine.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FramePacing.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderScale.h"
#include "engine/render/models/Primitives.h"
#include "engine/render/Screen.h"

namespace {

using namespace engine;

class CameraTest : public ::testing::Test {
 protected:
  // The screen's size is static and outlives a test, so it is set again before each one. The
  // expected pixels rest on it: 1280 by 720 puts the centre at (640, 360) and gives the 16:9 shape
  // used for the side edges.
  void SetUp() override {
    Screen::width = 1280;
    Screen::height = 720;
  }
  // The scene owns the object, so the returned reference lasts only while that object does. Tag
  // and placement are set before the component is added.
  Camera& MakeCamera(Vector3 at, Vector3 eulerDegrees, const char* tag = "MainCamera") {
    GameObject& o = engine_.scene().CreateGameObject("Camera");
    o.SetTag(tag);
    o.transform().SetPosition(at);
    o.transform().SetEulerAngles(eulerDegrees);
    return o.AddComponent<Camera>();
  }

  Engine engine_;
};

TEST_F(CameraTest, WorldToScreenPointPlacesPointsByTheirViewDirection) {
  const Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0});
  // Half the view's height at distance 10 with a 60° vertical field of view.
  const float edge = 10 * std::tan(glm::radians(30.0f));
  struct Case {
    const char* what;
    Vector3 world;
    Vector3 screen;
  };
  // At distance 10 half the height is 10 * tan 30° = 5.77 and half the width 5.77 * 16 / 9 =
  // 10.26. The last row keeps x at 10.26 but doubles the distance, so the point lies halfway to
  // the right edge: 640 + 320 = 960. The expected z is the distance along the view, not a depth
  // from 0 to 1.
  const Case cases[] = {
      {"centre of view", {0, 0, 10}, {640, 360, 10}},
      {"top edge", {0, edge, 10}, {640, 720, 10}},
      {"bottom-left corner", {-edge * 16 / 9, -edge, 10}, {0, 0, 10}},
      {"right, further away", {edge * 16 / 9, 0, 20}, {960, 360, 20}},
  };
  for (const Case& c : cases) {
    const Vector3 s = camera.WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 0.05f) << c.what;
    EXPECT_NEAR(s.y, c.screen.y, 0.05f) << c.what;
    EXPECT_NEAR(s.z, c.screen.z, 1e-4f) << c.what;
  }
  EXPECT_GT(camera.WorldToScreenPoint({1, 0, 10}).x, 640) << "right of view";
  EXPECT_GT(camera.WorldToScreenPoint({0, 1, 10}).y, 360) << "above";
  // A point behind the camera still gets a result; its negative z is how a caller can tell.
  EXPECT_LT(camera.WorldToScreenPoint({0, 0, -5}).z, 0) << "behind";
}

TEST_F(CameraTest, TurnedCameraKeepsRightOnTheRight) {
  // Turned 90° to the right it looks along +x, and its right is -z.
  const Camera& camera = MakeCamera({0, 2, 0}, {0, 90, 0});
  const Vector3 centre = camera.WorldToScreenPoint({10, 2, 0});
  EXPECT_NEAR(centre.x, 640, 0.05f);
  EXPECT_NEAR(centre.y, 360, 0.05f);
  EXPECT_NEAR(centre.z, 10, 1e-4f);
  EXPECT_GT(camera.WorldToScreenPoint({10, 2, -1}).x, 640);
}

TEST_F(CameraTest, ScreenToWorldPointInvertsWorldToScreenPoint) {
  const Camera& camera = MakeCamera({3, 5, -8}, {25, -40, 0});
  const Vector3 points[] = {{0, 0, 0}, {2, 1, 4}, {-6, 0.5f, 3}, {3, 5, 10}};
  for (const Vector3& p : points) {
    // The z from WorldToScreenPoint has to be passed on unchanged: x and y alone fix only a ray,
    // and the distance picks the point on it.
    const Vector3 back = camera.ScreenToWorldPoint(camera.WorldToScreenPoint(p));
    EXPECT_NEAR(Distance(back, p), 0, 1e-3f) << p.x << "," << p.y << "," << p.z;
  }
}

TEST_F(CameraTest, ScreenPointToRayStartsOnTheNearPlaneAndPassesThroughThePoint) {
  const Camera& camera = MakeCamera({1, 4, -6}, {30, 10, 0});
  const Ray centre = camera.ScreenPointToRay({640, 360, 0});
  EXPECT_NEAR(Distance(centre.direction, camera.transform().forward()), 0, 1e-4f);
  EXPECT_NEAR(Distance(centre.origin, camera.transform().position() + camera.transform().forward() * camera.nearClipPlane), 0, 1e-4f);

  const Vector3 target{2, 0, 3};
  const Vector3 s = camera.WorldToScreenPoint(target);
  const Ray ray = camera.ScreenPointToRay(s);
  // Going the straight distance from origin to target lands on the target only if the direction
  // has unit length and the ray really passes through it, so one comparison covers both.
  const Vector3 onRay = ray.GetPoint(Distance(ray.origin, target));
  EXPECT_NEAR(Distance(onRay, target), 0, 1e-2f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  MakeCamera({0, 0, 0}, {0, 0, 0}, "Untagged");
  // Three tagged cameras follow an untagged one, so being first in the scene is not enough. One is
  // switched off as a component and one through its object, and both must be passed over.
  Camera& off = MakeCamera({0, 0, 0}, {0, 0, 0});
  Camera& hidden = MakeCamera({0, 0, 0}, {0, 0, 0});
  Camera& main = MakeCamera({0, 0, 0}, {0, 0, 0});
  off.SetEnabled(false);
  hidden.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), &main);
  // Enabled again, the earlier camera takes over from the later one: the order of creation
  // decides, not the order of enabling.
  off.SetEnabled(true);
  EXPECT_EQ(Camera::main(), &off);
}

TEST_F(CameraTest, DestroyedCameraIsNoLongerMain) {
  Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0});
  EXPECT_EQ(Camera::main(), &camera);
  engine_.scene().Destroy(camera.gameObject());
  // One step runs before the check, so the camera need not vanish inside Destroy itself.
  engine_.Step();
  EXPECT_EQ(Camera::main(), nullptr);
}

// A camera at the origin looking along +z with a 60 degree view: what its render queue takes.
TEST_F(CameraTest, TheRenderQueueTakesOnlyWhatTheViewReachesOnTheCamerasLayers) {
  Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0});
  camera.farClipPlane = 100;
  const auto cube = BuildCube(1);
  // At distance 10 the view reaches 10.26 to the side and 5.77 up. The cube at x = -10.8 has its
  // right side at -10.3, outside at that distance but inside at its back face, where 10.5 away the
  // view reaches 10.78. The bar at y = 8 ends at 7.9, above the view, though a sphere round its
  // length of 40 dips in; at 5.8 its lower edge is 5.7 and counts.
  struct Case {
    const char* what;
    Vector3 at;
    int layer;
    bool taken;
    // Rows that give no scale get 1 on each axis.
    Vector3 scale{1};
  } cases[] = {
      {"ahead", {0, 0, 10}, kDefaultLayer, true},
      {"behind", {0, 0, -10}, kDefaultLayer, false},
      {"far left, out of view", {-30, 0, 10}, kDefaultLayer, false},
      {"its centre just past the left of the view, a corner inside", {-10.8f, 0, 10}, kDefaultLayer, true},
      {"past the far plane", {0, 0, 102}, kDefaultLayer, false},
      {"ahead, on a layer the camera leaves out", {0, 0, 10}, kHudLayer, false},
      {"a long bar above the view: its sphere reaches in, its box does not", {0, 8, 10}, kDefaultLayer, false, {40, 0.2f, 0.2f}},
      {"the same bar lower, its box just inside", {0, 5.8f, 10}, kDefaultLayer, true, {40, 0.2f, 0.2f}},
  };
  camera.cullingMask = kEveryLayer & ~LayerBit(kHudLayer);
  RenderQueue queue;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& o = engine_.scene().CreateGameObject("Cube");
    o.transform().SetPosition(c.at);
    o.transform().SetLocalScale(c.scale);
    o.AddComponent<MeshFilter>(cube);
    o.AddComponent<MeshRenderer>().layer = c.layer;
    queue.Collect(engine_.scene(), camera);
    EXPECT_EQ(queue.opaque().size(), c.taken ? 1u : 0u);
    // Hidden once counted, so the next row's count of 1 or 0 is about its own cube alone.
    o.SetActive(false);
  }
}

// The scene's target keeps the screen's shape and stays within the quality's budget; a screen
// already within it is drawn at its own size.
TEST(RenderScaleTest, InternalResolutionKeepsTheShapeWithinTheBudget) {
  // Shrinking keeps the ratio as near as whole pixels allow: 2400 by 1080 is 2.222 and 1699 by 764
  // is 2.224. A 3200 by 1440 screen has the same shape and so ends at the same size. An empty 0 by
  // 0 screen yields 1 by 1 rather than a side of zero.
  struct Case {
    int width, height;
    RenderQuality quality;
    std::array<int, 2> expected;
  } cases[] = {
      {2400, 1080, RenderQuality::Balanced, {1699, 764}},
      {2400, 1080, RenderQuality::Performance, {1333, 600}},
      {2400, 1080, RenderQuality::Sharp, {2400, 1080}},
      {1280, 720, RenderQuality::Balanced, {1280, 720}},
      {1920, 1080, RenderQuality::Balanced, {1520, 855}},
      {3200, 1440, RenderQuality::Balanced, {1699, 764}},
      {0, 0, RenderQuality::Balanced, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + std::string(QualityName(c.quality)));
    const std::array<int, 2> got = InternalResolution(c.width, c.height, c.quality);
    EXPECT_EQ(got, c.expected);
    // A quality whose budget is not positive has no limit to compare with. The product is widened
    // before multiplying so that it is not worked out in int.
    if (PixelBudget(c.quality) > 0) {
      EXPECT_LE(static_cast<long long>(got[0]) * got[1], PixelBudget(c.quality));
    }
  }
  for (RenderQuality q : {RenderQuality::Performance, RenderQuality::Balanced, RenderQuality::Sharp}) {
    EXPECT_EQ(QualityNamed(QualityName(q)), q);
  }
  EXPECT_FALSE(QualityNamed("Sharp").has_value()) << "names are the stored lower-case ones";
}

// A scene that asks for 30 frames a second waits out the rest of each 33 ms after a quick frame
// and not at all after a slow one; no limit never waits.
TEST(FramePacingTest, WaitsOutTheFramesShareOnlyBelowTheLimit) {
  using std::chrono::milliseconds;
  using std::chrono::nanoseconds;
  EXPECT_EQ(FramePause(0, milliseconds(1)), nanoseconds(0));
  // A second is split into whole nanoseconds, 1,000,000,000 / 30 = 33,333,333, and the time
  // already spent is taken off: 23,333,333 remain after a 10 ms frame.
  EXPECT_EQ(FramePause(30, milliseconds(10)), nanoseconds(33'333'333) - milliseconds(10));
  // 40 ms is more than the frame's share, so the pause stops at zero instead of going 6.7 ms
  // negative.
  EXPECT_EQ(FramePause(30, milliseconds(40)), nanoseconds(0));
  EXPECT_EQ(FramePause(60, milliseconds(0)), nanoseconds(16'666'666));
}

}  // namespace
