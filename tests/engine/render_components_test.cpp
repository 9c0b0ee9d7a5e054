/*
 * Checks what scene components hand to the renderer: skinned vertices that follow bones, a
 * shadow's opacity, a sprite's draw call and the merging of static scenery. No picture is drawn;
 * the tests read positions, matrices, materials and merged meshes directly. The skinning tests
 * share a fixture that builds a rig and a two-vertex mesh; they bind the mesh and then move
 * transforms to see the vertices follow.
 */
#include <gtest/gtest.h>

#include "engine/animation/HumanoidRig.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/models/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace engine;

float Gap(Vector3 a, Vector3 b) { return Distance(a, b); }

class SkinnedMesh : public ::testing::Test {
 protected:
  // The player is moved off the origin before the rig is built, so a mix-up of local and world
  // space would show in the results. mesh_ already exists when this body runs, because its default
  // initialiser comes first.
  SkinnedMesh() : player_(engine_.scene().CreateGameObject("Player")) {
    player_.transform().SetPosition({3, 0, 1});
    BuildHumanoidRig(player_);
    hand_ = player_.transform().FindDeep("Bip001 R Hand");
    mesh_->boneNames = {"Bip001 R Hand", "Bip001"};
    mesh_->positions = {{0.5f, 0.3f, 0}, {0, 1, 0}};
    // One bone per vertex, given as an index into boneNames: the first vertex hangs on the hand,
    // the second on "Bip001".
    mesh_->boneIndices = {0, 1};
  }
  // Must stay declared before player_: members are initialised in this order, and player_ is made
  // from the engine's scene.
  Engine engine_;
  GameObject& player_;
  Transform* hand_;
  std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

TEST_F(SkinnedMesh, VerticesFollowTheirBoneFromTheBindPose) {
  auto& skin = player_.AddComponent<SkinnedMeshRenderer>();
  // Bind comes before any bone moves, so the current pose becomes the rest pose that later turns
  // are measured from.
  skin.Bind(mesh_, player_.transform());
  ASSERT_EQ(skin.bones().size(), 2u);
  EXPECT_EQ(skin.bones()[0], hand_);
  // The fixture only moved the player to (3, 0, 1), so the vertex at (0.5, 0.3, 0) rests at (3.5,
  // 0.3, 1).
  const Vector3 restWorld = player_.transform().TransformPoint(mesh_->positions[0]);
  EXPECT_LT(Gap(skin.SkinnedPosition(mesh_->positions[0], 0), restWorld), 1e-4f) << "bind pose: mesh as modelled";

  // Turning the hand about its own pivot swings the vertex around it.
  const Vector3 pivot = hand_->position();
  hand_->Rotate({0, 0, 90});
  const Vector3 moved = skin.SkinnedPosition(mesh_->positions[0], 0);
  // A turn about the pivot keeps the vertex at the same distance from it. That would also hold if
  // nothing had moved, so the next check asks for a real change of place.
  EXPECT_NEAR(Gap(moved, pivot), Gap(restWorld, pivot), 1e-4f);
  EXPECT_GT(Gap(moved, restWorld), 0.1f);

  // Moving the whole player carries every vertex along.
  const Vector3 body = skin.SkinnedPosition(mesh_->positions[1], 1);
  player_.transform().Translate({0, 0, 2}, Space::World);
  EXPECT_LT(Gap(skin.SkinnedPosition(mesh_->positions[1], 1), body + Vector3(0, 0, 2)), 1e-4f);
}

TEST_F(SkinnedMesh, MissingBoneIsLoggedAndFollowsTheRoot) {
  // The names are replaced before Bind, which looks them up. The first vertex now asks for a bone
  // the rig lacks, while the second keeps a real one.
  mesh_->boneNames = {"Bip001 Tail", "Bip001"};
  Log::SetCapture(10);
  auto& skin = player_.AddComponent<SkinnedMeshRenderer>();
  skin.Bind(mesh_, player_.transform());
  const std::string log = Log::Captured();
  Log::SetCapture(0);
  EXPECT_NE(log.find("Bip001 Tail"), std::string::npos);
  // The root's transform stands in for the missing bone, so the vertex can still be placed and
  // moves with the player.
  EXPECT_EQ(skin.bones()[0], &player_.transform());
  const Vector3 before = skin.SkinnedPosition(mesh_->positions[0], 0);
  player_.transform().Translate({1, 0, 0}, Space::World);
  EXPECT_LT(Gap(skin.SkinnedPosition(mesh_->positions[0], 0), before + Vector3(1, 0, 0)), 1e-4f);
}

TEST(BlobShadowTest, FadesAsItsObjectRises) {
  Engine engine;
  auto& shadow = engine.scene().CreateGameObject("Ball").AddComponent<BlobShadow>();
  shadow.opacity = 0.5f;
  shadow.fadeHeight = 4;
  struct Case {
    float height;
    float opacity;
  };
  // The fade is linear in height and stops at zero: at 2 of 4 it is 0.5 * (1 - 2 / 4) = 0.25, and
  // at 9 it stays 0 where the same sum would give -0.625.
  for (const Case& c : {Case{0, 0.5f}, Case{2, 0.25f}, Case{4, 0}, Case{9, 0}}) {
    shadow.transform().SetPosition({1, c.height, 2});
    EXPECT_NEAR(shadow.currentOpacity(), c.opacity, 1e-5f) << "height " << c.height;
  }
}

TEST(SpriteRendererTest, FacesTheCameraWhenAsked) {
  Engine engine;
  GameObject& cam = engine.scene().CreateGameObject("Camera");
  cam.transform().SetEulerAngles({20, 135, 0});
  const Camera& camera = cam.AddComponent<Camera>();
  auto& sprite = engine.scene().CreateGameObject("Shield").AddComponent<SpriteRenderer>();
  DrawCall call;
  EXPECT_FALSE(sprite.PrepareDraw(camera, call)) << "no picture, nothing to draw";

  sprite.sprite = Texture::White();
  sprite.color = {1, 0, 0, 0.5f};
  ASSERT_TRUE(sprite.PrepareDraw(camera, call));
  EXPECT_EQ(sprite.material()->color(), sprite.color);
  // Column 2 of the model matrix is the object's z axis in the world. The object is not turned, so
  // this is plain forward although the camera looks elsewhere.
  EXPECT_LT(Gap(Vector3(call.model[2]), kVectorForward), 1e-5f) << "follows its object";
  sprite.faceCamera = true;
  ASSERT_TRUE(sprite.PrepareDraw(camera, call));
  // The length is divided out because the column may carry scale; only the direction has to match
  // the camera's.
  EXPECT_LT(Gap(Normalized(Vector3(call.model[2])), camera.transform().forward()), 1e-5f);
}

// Two coloured boxes and a plain plane merge into one draw each for culled and unculled faces,
// their colours in the vertices and their places in the root's space; a textured box and a
// transparent one keep their own renderers.
TEST(StaticBatchTest, MergesUntexturedDiffuseSceneryIntoOneDrawPerFaceSetting) {
  Engine engine;
  Scene& scene = engine.scene();
  GameObject& root = scene.CreateGameObject("Stadium");
  root.transform().SetPosition({100, 0, 0});
  // Builds one child of the root with a material of its own and returns its renderer, which the
  // object owns. The position is local to the root.
  const auto add = [&](const char* name, std::shared_ptr<Mesh> mesh, Vector3 at, const char* shader, Color color) {
    GameObject& o = scene.CreateGameObject(name, &root.transform());
    o.transform().SetLocalPosition(at);
    o.AddComponent<MeshFilter>(std::move(mesh));
    auto material = std::make_shared<Material>(shader);
    material->SetColor(color);
    auto& renderer = o.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(material);
    return &renderer;
  };
  MeshRenderer* red = add("Red", BuildCube(1), {0, 0, 5}, "Mobile/Diffuse", {1, 0, 0, 1});
  MeshRenderer* blue = add("Blue", BuildCube(1), {0, 0, -5}, "Diffuse", {0, 0, 1, 1});
  MeshRenderer* plane = add("Plane", BuildPlane(2, 2), {0, 0, 0}, "Diffuse", {0, 1, 0, 1});
  MeshRenderer* other = add("Plane2", BuildPlane(2, 2), {3, 0, 0}, "Diffuse", {0, 1, 1, 1});
  MeshRenderer* glass = add("Glass", BuildCube(1), {0, 3, 0}, "Transparent/Diffuse", {1, 1, 1, 0.5f});
  MeshRenderer* textured = add("Textured", BuildCube(1), {0, 6, 0}, "Diffuse", {1, 1, 1, 1});
  // The texture is what keeps this opaque box from merging like the red and blue ones.
  textured->material()->SetMainTexture(Texture::White());

  // The result counts the renderers merged, two boxes and two planes, not the two batches made
  // from them.
  EXPECT_EQ(CombineStatic(root), 4);
  // The sources are switched off rather than removed; left on, they would be drawn a second time
  // beside the batch.
  for (MeshRenderer* merged : {red, blue, plane, other}) EXPECT_FALSE(merged->enabled()) << merged->gameObject().name();
  EXPECT_TRUE(glass->enabled());
  EXPECT_TRUE(textured->enabled());

  GameObject* culled = scene.Find("StaticBatch culled");
  ASSERT_TRUE(culled && scene.Find("StaticBatch"));
  const Mesh& boxes = *culled->GetComponent<MeshFilter>()->mesh;
  EXPECT_TRUE(boxes.cullBackFaces);
  ASSERT_EQ(boxes.subMeshes.size(), 1u);
  // Vertices are appended whole: two cubes give twice one cube's count, so the red box fills the
  // first half and the blue one begins at index half.
  ASSERT_EQ(boxes.positions.size(), 2 * BuildCube(1)->positions.size());
  const size_t half = boxes.positions.size() / 2;
  EXPECT_FLOAT_EQ(boxes.positions.front().z, 5 + BuildCube(1)->positions.front().z) << "in the root's space";
  EXPECT_EQ(boxes.colors.front(), Color(1, 0, 0, 1));
  EXPECT_EQ(boxes.colors[half], Color(0, 0, 1, 1));
  EXPECT_FALSE(scene.Find("StaticBatch")->GetComponent<MeshFilter>()->mesh->cullBackFaces);
}

}  // namespace
