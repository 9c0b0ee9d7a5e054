// Opens a real window (under Xvfb in CI), draws small scenes and checks the screenshots.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/animation/HumanoidRig.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace engine;

// A unit cube centred on the origin, one quad per face with its own normal.
std::shared_ptr<Mesh> CubeMesh() {
  // Builds 24 vertices and 36 indices. The faces share no vertices, so each corner can keep its
  // own face's normal and lighting stays flat across a face.
  auto m = std::make_shared<Mesh>();
  m->name = "Cube";
  const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vector3& n : normals) {
    // u must not be parallel to n, or the cross product below would be zero and the face would
    // collapse. The top and bottom faces therefore take x and the others y. For n = (0, 0, 1), u
    // is (0, 1, 0) and v is (-1, 0, 0).
    const Vector3 u = std::abs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
    const Vector3 v = glm::cross(n, u);
    // Read before the face's corners are pushed, so it is the index of the face's first vertex: 0,
    // 4, 8 and so on up to 20.
    const auto base = static_cast<uint32_t>(m->positions.size());
    const Vector2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const Vector2& c : corners) {
      m->positions.push_back((n + u * c.x + v * c.y) * 0.5f);
      m->normals.push_back(n);
      m->uvs.push_back(c * 0.5f + Vector2(0.5f));
    }
    // Two triangles sharing the diagonal from corner 0 to corner 2. As u x v equals n, the cross
    // product of their edges points along n on all six faces, so they wind alike.
    m->indices.insert(m->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  // Set after the loop because it needs the final index count: one submesh from index 0 over all
  // 36.
  m->subMeshes = {{0, static_cast<uint32_t>(m->indices.size())}};
  return m;
}

// Makes a new material on every call, so a test can add a texture to one without touching another
// cube's.
std::shared_ptr<Material> Colored(const char* shader, Color c) {
  auto m = std::make_shared<Material>(shader);
  m->SetColor("_Color", c);
  return m;
}

// The scene owns the object; the reference lets a caller go on to scale it. The mesh is shared, so
// several cubes can use the same one.
GameObject& AddCube(Scene& scene, Vector3 at, std::shared_ptr<Material> material, const std::shared_ptr<Mesh>& mesh) {
  GameObject& o = scene.CreateGameObject("Cube");
  o.transform().SetPosition(at);
  o.AddComponent<MeshFilter>(mesh);
  o.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
  return o;
}

// Compares channel by channel and ignores alpha.
bool Near(Color a, Color b, float tolerance) {
  return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
}

// Red dominates: the lit red cube, whatever its shading.
bool Reddish(Color c) { return c.r > 0.3f && c.r > 2 * c.g && c.r > 2 * c.b; }
// The ratios hold when light scales all channels alike, but the 0.3 floor does not: the ground's
// 0.6 green passes only while more than half of it is left after shading.
bool Greenish(Color c) { return c.g > 0.3f && c.g > 2 * c.r && c.g > 2 * c.b; }

// Neither Reddish nor Greenish, so a point where nothing was drawn cannot pass for a cube.
constexpr Color kClear{0.1f, 0.1f, 0.2f, 1};

// Gives each test its own engine with a 320 x 240 window, a camera that looks at the origin from
// (0, 1.5, -4) and one light. A test adds its objects, takes a picture with Shoot and reads
// colours from it with At.
class RenderWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip here, like the failed assertion below, keeps the test body from running, but TearDown
    // still runs; it copes with an engine that was never made.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    Log::SetEnabled(false);
    engine_ = std::make_unique<Engine>();
    auto window = Window::Create(320, 240);
    ASSERT_TRUE(window);
    // The window passes to the render system and that to the engine, so render_ only borrows and
    // is valid until engine_ is reset.
    render_ = &engine_->AddSystem(std::make_unique<RenderSystem>(std::move(window)));

    GameObject& cam = scene().CreateGameObject("Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 1.5f, -4});
    cam.transform().LookAt(Vector3(0));
    camera_ = &cam.AddComponent<Camera>();
    camera_->backgroundColor = kClear;
    GameObject& sun = scene().CreateGameObject("Sun");
    sun.transform().SetEulerAngles({50, 30, 0});
    sun.AddComponent<Light>();
  }
  void TearDown() override {
    // The engine goes while the log is still off, so its shutdown is quiet too.
    engine_.reset();
    Log::SetEnabled(true);
  }

  Scene& scene() { return engine_->scene(); }

  // Runs one frame, asks for the screenshot and runs another that takes it. The old file is
  // removed first, so a picture left by an earlier run cannot stand in for one that was not
  // written. Callers check the result before reading pixels.
  std::shared_ptr<Texture> Shoot(const char* name) {
    const std::string path = (std::filesystem::path(::testing::TempDir()) / name).string();
    std::filesystem::remove(path);
    engine_->Step();
    render_->RequestScreenshot(path);
    engine_->Step();
    return Texture::Load(path);
  }

  // The screenshot's colour where a world point lands (screen y grows upwards, image rows downwards).
  static Color At(const Texture& shot, const Camera& camera, Vector3 world) {
    // With 240 rows, screen y 0.5 reads row 239 and y 239.5 reads row 0. The point has to project
    // inside the picture, since nothing here clamps it, and the camera must not have moved since
    // the shot.
    const Vector3 s = camera.WorldToScreenPoint(world);
    return shot.GetPixel(static_cast<int>(s.x), shot.height() - 1 - static_cast<int>(s.y));
  }

  std::unique_ptr<Engine> engine_;
  RenderSystem* render_ = nullptr;
  // Belongs to the scene made in SetUp; the tests that load another scene do not use it.
  Camera* camera_ = nullptr;
};

TEST_F(RenderWindow, LitCubeAppearsWhereTheCameraProjectsIt) {
  const auto cube = CubeMesh();
  AddCube(scene(), {0, 0, 0}, Colored("Specular", {0.9f, 0.1f, 0.1f, 1}), cube);
  // Right of the view is +x: a green cube there must show on the right of the picture.
  AddCube(scene(), {2, 0, 0}, Colored("Mobile/Diffuse", {0.1f, 0.8f, 0.1f, 1}), cube);

  const auto shot = Shoot("render_cube.png");
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->width(), 320);
  ASSERT_EQ(shot->height(), 240);
  EXPECT_TRUE(Near(shot->GetPixel(2, 2), kClear, 0.02f));
  EXPECT_TRUE(Reddish(At(*shot, *camera_, {0, 0, 0}))) << "centre of the red cube";
  EXPECT_TRUE(Greenish(At(*shot, *camera_, {2, 0, 0}))) << "centre of the green cube";
  // 160 is the middle of the 320-pixel width. This checks the projection itself, while the colour
  // checks show that the drawing agrees with it.
  EXPECT_GT(camera_->WorldToScreenPoint({2, 0, 0}).x, 160.0f);
  EXPECT_TRUE(Near(At(*shot, *camera_, {-2, 0, 0}), kClear, 0.02f)) << "nothing on the left";
  EXPECT_EQ(render_->sceneCounts().drawCalls, 2);
  // One draw call per cube and 12 triangles in each.
  EXPECT_EQ(render_->sceneCounts().triangles, 24);
}

// A scene's first picture does no one-off uploads: the frames after its load, which show nothing
// new, give what its cameras see (meshes, textures) their GPU copies.
TEST_F(RenderWindow, ALoadedSceneHasWhatItShowsOnTheGpuBeforeItsFirstPicture) {
  // Static so that the scene builder, which captures nothing, can name them, and so that the test
  // can look at the same mesh and texture after the load.
  static std::shared_ptr<Mesh> cube;
  static std::shared_ptr<Texture> picture;
  cube = CubeMesh();
  // Four pixels of four bytes, all 200.
  picture = Texture::FromPixels(2, 2, std::vector<uint8_t>(16, 200), "picture");
  SceneManager::Register("RenderWindowLoad", [](Scene& s) {
    GameObject& cam = s.CreateGameObject("Camera");
    cam.transform().SetPosition({0, 1.5f, -4});
    cam.transform().LookAt(Vector3(0));
    cam.AddComponent<Camera>();
    auto material = Colored("Mobile/Diffuse", {1, 1, 1, 1});
    material->SetTexture("_MainTex", picture);
    AddCube(s, {0, 0, 0}, material, cube);
  });
  engine_->Step();
  engine_->sceneManager().LoadScene("RenderWindowLoad");
  EXPECT_EQ(engine_->DisplayFrame(1.0 / 60, [] { return false; }), 1);  // the load
  EXPECT_FALSE(cube->gpu) << "nothing is uploaded in the load's own frame";
  engine_->DisplayFrame(1.0 / 60, [] { return false; });  // the warm-up: a small scene's fits one frame
  EXPECT_TRUE(cube->gpu) << "the cube's mesh";
  EXPECT_TRUE(picture->gpu) << "the cube's texture";
  // Statics outlive the fixture, so the test lets go of the mesh and texture before TearDown
  // destroys the engine. The registered scene must not be loaded after this, as its builder would
  // find null pointers.
  cube.reset();
  picture.reset();
}

// The frame after a load draws each of the scene's program and state combinations into one pixel
// and shows nothing; the scene's first picture, a frame later, is the one it draws without that
// warm-up, pixel for pixel: the warm-up leaves no state and no mark behind.
TEST_F(RenderWindow, TheWarmUpAfterALoadLeavesTheFirstPictureAsItWas) {
  static std::shared_ptr<Texture> picture;
  picture =
      Texture::FromPixels(2, 2, {200, 40, 40, 255, 40, 200, 40, 255, 40, 40, 200, 255, 200, 200, 40, 255}, "picture");
  SceneManager::Register("RenderWindowWarmUp", [](Scene& s) {
    GameObject& cam = s.CreateGameObject("Camera");
    cam.transform().SetPosition({0, 1.5f, -4});
    cam.transform().LookAt(Vector3(0));
    cam.AddComponent<Camera>().backgroundColor = kClear;
    GameObject& sun = s.CreateGameObject("Sun");
    sun.transform().SetEulerAngles({50, 30, 0});
    sun.AddComponent<Light>();
    // The scene mixes opaque, textured, shadow and see-through drawing, so that the warm-up has
    // several shaders and states to go through.
    AddCube(s, {0, -0.5f, 0}, Colored("Diffuse", {0.2f, 0.6f, 0.2f, 1}), CubeMesh())
        .transform().SetLocalScale({8, 1, 8});
    auto textured = Colored("Mobile/Diffuse", {1, 1, 1, 1});
    textured->SetTexture("_MainTex", picture);
    AddCube(s, {0.8f, 0.5f, 0}, textured, CubeMesh());
    s.CreateGameObject("Ball").AddComponent<BlobShadow>().radius = 0.6f;
    GameObject& shield = s.CreateGameObject("Shield");
    shield.transform().SetPosition({-1.2f, 1, 0});
    auto& sprite = shield.AddComponent<SpriteRenderer>();
    sprite.sprite = Texture::White();
    // At alpha 0.6 the sprite's pixels also depend on what was drawn behind it, so a change there
    // shows in the comparison.
    sprite.color = {0.1f, 0.2f, 0.9f, 0.6f};
    sprite.faceCamera = true;
  });
  // Loads the scene with the warm-up on or off and returns its first picture with that frame's
  // draw counts.
  const auto firstPicture = [&](bool warmUp, const char* name) {
    render_->SetWarmUp(warmUp);
    engine_->Step();
    engine_->sceneManager().LoadScene("RenderWindowWarmUp");
    engine_->DisplayFrame(1.0 / 60, [] { return false; });  // the load
    const std::string path = (std::filesystem::path(::testing::TempDir()) / name).string();
    // The check below that no file exists yet relies on this.
    std::filesystem::remove(path);
    render_->RequestScreenshot(path);
    engine_->Step();  // with the warm-up this frame shows nothing, and the screenshot waits
    if (warmUp) {
      EXPECT_FALSE(std::filesystem::exists(path)) << "the warm-up frame presents nothing";
      engine_->Step();
    }
    // The counts are read straight after the frame that drew the picture, before another frame can
    // replace them.
    return std::make_pair(Texture::Load(path), render_->sceneCounts());
  };
  const auto [cold, coldCounts] = firstPicture(false, "render_warm_up_off.png");
  const auto [warm, warmCounts] = firstPicture(true, "render_warm_up_on.png");
  ASSERT_TRUE(cold && warm);
  EXPECT_TRUE(cold->pixels() == warm->pixels()) << "the first pictures differ";
  EXPECT_EQ(warmCounts.drawCalls, coldCounts.drawCalls);
  EXPECT_EQ(warmCounts.triangles, coldCounts.triangles);
  // Two equally empty pictures would also compare equal; this pixel, ten rows from the bottom in
  // the middle column, shows that something was drawn.
  EXPECT_TRUE(Greenish(warm->GetPixel(warm->width() / 2, warm->height() - 10))) << "the ground is drawn";
  picture.reset();
}

TEST_F(RenderWindow, SkinnedVerticesFollowTheirBone) {
  GameObject& player = scene().CreateGameObject("Player");
  BuildHumanoidRig(player);
  // A small box on the head bone, modelled where the head stands in the rest pose.
  auto mesh = CubeMesh();
  // A copy of the rest position, so it stays the reference after the bone has moved.
  const Vector3 head = player.transform().FindDeep("Bip001 Head")->position();
  // Shrinks the unit cube to 0.3 across and moves it to the head.
  for (Vector3& p : mesh->positions) p = p * 0.3f + head;
  mesh->boneNames = {"Bip001 Head"};
  // Every vertex refers to entry 0 of boneNames, the only bone there is.
  mesh->boneIndices.assign(mesh->positions.size(), 0);
  auto& skin = player.AddComponent<SkinnedMeshRenderer>();
  skin.SetSharedMaterial(Colored("Kit", {0.8f, 0.1f, 0.1f, 1}));
  // Bound while the bone still stands where the box was modelled; the bone moves only afterwards.
  skin.Bind(mesh, player.transform());
  // Moving the head bone one unit to the right carries the box along.
  Transform& headBone = *player.transform().FindDeep("Bip001 Head");
  headBone.SetPosition(head + Vector3(1, 0, 0));

  const auto shot = Shoot("render_skinned.png");
  ASSERT_TRUE(shot);
  EXPECT_TRUE(Reddish(At(*shot, *camera_, head + Vector3(1, 0, 0))));
  // The move of 1 is more than the box's 0.3 width, so the old place must be empty. A box that
  // ignored its bone would fail both checks.
  EXPECT_TRUE(Near(At(*shot, *camera_, head), kClear, 0.02f));
}

TEST_F(RenderWindow, TransparentEffectsBlendOverTheGround) {
  // Centred at y = -0.5 and 1 high, so the ground's top lies at y = 0 and points with that height
  // can be sampled on it.
  AddCube(scene(), {0, -0.5f, 0}, Colored("Diffuse", {0.2f, 0.6f, 0.2f, 1}), CubeMesh())
      .transform().SetLocalScale({8, 1, 8});
  GameObject& ball = scene().CreateGameObject("Ball");
  // The ball is left at the origin, which is where the shadow is sampled below.
  ball.AddComponent<BlobShadow>().radius = 0.6f;
  GameObject& shield = scene().CreateGameObject("Shield");
  shield.transform().SetPosition({-1.2f, 1, 0});
  auto& sprite = shield.AddComponent<SpriteRenderer>();
  sprite.sprite = Texture::White();
  sprite.color = {0.1f, 0.2f, 0.9f, 1};
  sprite.faceCamera = true;
  GameObject& dust = scene().CreateGameObject("Dust");
  dust.transform().SetPosition({1.2f, 0.3f, 0});
  auto& particles = dust.AddComponent<ParticleSystem>();
  particles.startColor = {1, 1, 0, 1};
  particles.Emit(20);

  const auto shot = Shoot("render_effects.png");
  ASSERT_TRUE(shot);
  // Far from the shadow, the shield and the dust, so this is the plain lit ground the others are
  // compared with.
  const Color ground = At(*shot, *camera_, {2.5f, 0, 1});
  const Color shadow = At(*shot, *camera_, {0, 0, 0});
  // A relative limit, so the light's strength does not matter: ground at 0.5 needs a shadow below
  // 0.4.
  EXPECT_LT(shadow.g, ground.g * 0.8f) << "the blob shadow darkens the ground";
  const Color blue = At(*shot, *camera_, {-1.2f, 1, 0});
  EXPECT_GT(blue.b, 0.7f);
  EXPECT_LT(blue.r, 0.3f);
  // Particles can move, so the place comes from the first one itself. No frame runs after the
  // shot, so it is still where the picture shows it.
  const Color puff = At(*shot, *camera_, particles.particles().front().position);
  // Red tells them apart best: the dust's colour has 1, the ground's only 0.2.
  EXPECT_GT(puff.r, ground.r + 0.1f) << "yellow dust over the green ground";
}

// Keeps every pause call in order, true for a pause and false for a resume, so a repeated call
// shows up as well as a missing one.
struct PauseWatcher : Component {
  std::vector<bool> calls;
  void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

void PushWindowEvent(Uint8 what) {
  // Zeroed, so the window id is 0, which SDL gives to no real window; the event test's filter
  // relies on that. SDL copies the event into its queue, so a local one will do.
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  SDL_PushEvent(&e);
}

TEST_F(RenderWindow, EventsReachHandlersAndPauseOrStopTheGame) {
  auto& watcher = scene().CreateGameObject("Watcher").AddComponent<PauseWatcher>();
  std::vector<Uint32> seen;
  // The X server sends window events of its own at any moment (focus, exposure); the ones this
  // test pushes carry no window id.
  render_->window().AddEventHandler([&seen](const SDL_Event& e) {
    if (e.type != SDL_WINDOWEVENT || e.window.windowID == 0) seen.push_back(e.type);
  });
  // Let the display's own start-up focus events arrive, then start from a focused window.
  for (int i = 0; i < 5; ++i) {
    engine_->Step();
    SDL_Delay(10);
  }
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  engine_->Step();
  // Both records are emptied only after the focus event has been handled, so the counts below
  // start from a known state.
  watcher.calls.clear();
  seen.clear();

  // Two reasons to pause within one frame, which must still give a single pause call.
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  engine_->Step();
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  engine_->Step();
  EXPECT_EQ(watcher.calls, (std::vector<bool>{true, false})) << "one call per change";
  // The handler gets the raw events, all three pushed since the clear, although they made only two
  // pause changes.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), static_cast<Uint32>(SDL_WINDOWEVENT)), 3);

  // Shows that losing focus and minimising did not ask to quit, so the request below comes from
  // SDL_QUIT.
  EXPECT_FALSE(engine_->quitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  engine_->Step();
  EXPECT_TRUE(engine_->quitRequested());
}

// A phone goes to the background without minimising; a mere loss of focus leaves play going.
TEST_F(RenderWindow, OnlyLeavingTheAppPausesItAndTheSystemMayEndIt) {
  auto& watcher = scene().CreateGameObject("Watcher").AddComponent<PauseWatcher>();
  for (int i = 0; i < 5; ++i) {
    engine_->Step();
    SDL_Delay(10);
  }
  watcher.calls.clear();
  // These application events carry nothing but their type.
  const auto push = [](Uint32 type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
  };
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  engine_->Step();
  EXPECT_TRUE(watcher.calls.empty());
  // Each event gets a frame of its own, so the pause is delivered before the return to the
  // foreground is handled.
  push(SDL_APP_WILLENTERBACKGROUND);
  engine_->Step();
  push(SDL_APP_DIDENTERFOREGROUND);
  engine_->Step();
  EXPECT_EQ(watcher.calls, (std::vector<bool>{true, false}));
  push(SDL_APP_TERMINATING);
  engine_->Step();
  EXPECT_TRUE(engine_->quitRequested());
}

TEST_F(RenderWindow, ScreenKnowsItsDensityAndWhichWayUpItIs) {
  EXPECT_EQ(Screen::width, 320);
  // The value depends on the display, so only its sign can be checked.
  EXPECT_GT(Screen::density, 0);
  EXPECT_EQ(Screen::orientation, ScreenOrientation::Landscape);
  SDL_SetWindowSize(render_->window().sdlWindow(), 240, 320);
  // The window system may apply the new size late, so this tries up to 20 frames with 10 ms
  // between them and stops once the height is 320. If that never happens, the loop still ends and
  // the orientation check decides.
  for (int i = 0; i < 20 && Screen::height != 320; ++i) {
    PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    engine_->Step();
    SDL_Delay(10);
  }
  EXPECT_EQ(Screen::orientation, ScreenOrientation::Portrait);
}

}  // namespace
