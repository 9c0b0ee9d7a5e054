// What a camera's render queue submits for one renderer: which submeshes share a call.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLod.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Screen.h"

namespace {

using namespace engine;

// `count` squares side by side at z = 0, each its own submesh with its own four vertices.
std::shared_ptr<Mesh> Squares(int count) {
  auto mesh = std::make_shared<Mesh>();
  for (int i = 0; i < count; ++i) {
    // Indices are offset by the vertices already there: the second square has base 4 and the
    // indices 4, 6, 5, 4, 7, 6.
    const auto base = static_cast<uint32_t>(mesh->positions.size());
    for (Vector3 corner : {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(1, 1, 0), Vector3(0, 1, 0)}) {
      mesh->positions.push_back(corner + Vector3(static_cast<float>(i), 0, 0));
      mesh->normals.push_back({0, 0, -1});
    }
    // Pushed before the square's own indices, so the current size is its first index: 0, 6, 12 and
    // so on.
    mesh->subMeshes.push_back({static_cast<uint32_t>(mesh->indices.size()), 6});
    for (uint32_t k : {0u, 2u, 1u, 0u, 3u, 2u}) mesh->indices.push_back(base + k);
  }
  return mesh;
}

// Both colours vary with red alone, so squares can be told apart in a palette while two materials
// of one shader are otherwise the same.
std::shared_ptr<Material> Coloured(const char* shader, float red) {
  auto m = std::make_shared<Material>(shader);
  m->SetColor({red, 0.5f, 0.5f, 1});
  m->SetColor("_UnlitColor", {red, 0, 0, 1});
  return m;
}

class RenderQueueTest : public ::testing::Test {
 protected:
  RenderQueueTest() {
    Screen::width = 1280;
    Screen::height = 720;
    GameObject& eye = engine_.scene().CreateGameObject("Camera");
    // Unturned, the camera looks along +z at the squares, and x = 2 centres it on a row of four.
    eye.transform().SetPosition({2, 0.5f, -10});
    camera_ = &eye.AddComponent<Camera>();
  }
  // Adds an object with the mesh, collects the scene and hides the object again, so the next call
  // sees only its own. The reference is to the fixture's queue, so a later Submit or Collect
  // overwrites what it shows.
  const RenderQueue& Submit(std::shared_ptr<Mesh> mesh, std::vector<std::shared_ptr<Material>> materials) {
    GameObject& o = engine_.scene().CreateGameObject("Squares");
    o.AddComponent<MeshFilter>(std::move(mesh));
    o.AddComponent<MeshRenderer>().SetSharedMaterials(std::move(materials));
    queue_.Collect(engine_.scene(), *camera_);
    o.SetActive(false);
    return queue_;
  }

  Engine engine_;
  Camera* camera_ = nullptr;
  RenderQueue queue_;
};

// Each case: the materials of four squares and the calls they make, as [first submesh, count).
TEST_F(RenderQueueTest, NeighbouringSubmeshesThatDifferOnlyInColourShareOneCall) {
  // Counted in squares; the checks multiply by 6 to get indices.
  struct Call {
    uint32_t firstSquare, squares;
    bool palette;
  };
  // A run breaks at the odd one out and does not resume across it: with the third square textured,
  // the fourth draws alone instead of joining the first two, as a call covers one unbroken range
  // of indices. A run of one square uses no palette.
  struct Case {
    const char* what;
    std::function<std::vector<std::shared_ptr<Material>>()> materials;
    std::vector<Call> calls;
    bool shareAVertex = false;
  } cases[] = {
      {"four kit colours",
       [] { return std::vector{Coloured("Kit", 0.1f), Coloured("Kit", 0.2f), Coloured("Kit", 0.3f), Coloured("Kit", 0.4f)}; },
       {{0, 4, true}}},
      {"one material for all four (a submesh past the last reuses it)", [] { return std::vector{Coloured("Kit", 0.1f)}; },
       {{0, 4, true}}},
      {"the third with a texture",
       [] {
         auto textured = Coloured("Kit", 0.3f);
         textured->SetMainTexture(Texture::White());
         return std::vector{Coloured("Kit", 0.1f), Coloured("Kit", 0.2f), textured, Coloured("Kit", 0.4f)};
       },
       {{0, 2, true}, {2, 1, false}, {3, 1, false}}},
      {"the second on another shader",
       [] { return std::vector{Coloured("Kit", 0.1f), Coloured("Specular", 0.2f), Coloured("Kit", 0.3f), Coloured("Kit", 0.4f)}; },
       {{0, 1, false}, {1, 1, false}, {2, 2, true}}},
      {"the last shinier",
       [] {
         auto shiny = Coloured("Specular", 0.4f);
         shiny->SetFloat("_Shininess", 0.9f);
         return std::vector{Coloured("Specular", 0.1f), Coloured("Specular", 0.2f), Coloured("Specular", 0.3f), shiny};
       },
       {{0, 3, true}, {3, 1, false}}},
      {"kit colours on squares that share a vertex",
       [] { return std::vector{Coloured("Kit", 0.1f), Coloured("Kit", 0.2f), Coloured("Kit", 0.3f), Coloured("Kit", 0.4f)}; },
       {{0, 1, false}, {1, 1, false}, {2, 1, false}, {3, 1, false}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto mesh = Squares(4);
    // Vertex 0 now belongs to two submeshes. A vertex can carry just one palette slot, so sharing
    // is off for the whole mesh and the row expects four separate calls. The edit comes before the
    // mesh is first submitted, so no slots worked out earlier are in the way.
    if (c.shareAVertex) mesh->indices[6] = 0;  // the second square's first corner is the first's
    const auto materials = c.materials();
    const RenderQueue& queue = Submit(mesh, materials);
    ASSERT_EQ(queue.opaque().size(), c.calls.size());
    for (size_t i = 0; i < c.calls.size(); ++i) {
      const RenderQueue::Item& item = queue.opaque()[i];
      const Call& expected = c.calls[i];
      EXPECT_EQ(item.firstIndex, expected.firstSquare * 6) << "call " << i;
      EXPECT_EQ(item.indexCount, expected.squares * 6) << "call " << i;
      // With fewer materials than submeshes the last one is reused: given a single material,
      // square 3 takes index min(3, 0) = 0. A shared call carries the material of its first
      // square.
      EXPECT_EQ(item.material, materials[std::min<size_t>(expected.firstSquare, materials.size() - 1)].get());
      // A negative value means no palette. A mismatch has to end the test here, because the number
      // is used as an index just below.
      ASSERT_EQ(item.palette >= 0, expected.palette) << "call " << i;
      if (!expected.palette) continue;
      const Palette& palette = queue.palettes()[static_cast<size_t>(item.palette)];
      for (uint32_t s = expected.firstSquare; s < expected.firstSquare + expected.squares; ++s) {
        const Material& m = *materials[std::min<size_t>(s, materials.size() - 1)];
        // Slots are numbered by submesh, not by place in the call, so the pair that starts at
        // square 2 fills slots 2 and 3.
        EXPECT_EQ(palette.color[s], m.color()) << "square " << s;
        EXPECT_EQ(palette.unlit[s], m.GetColor("_UnlitColor")) << "square " << s;
      }
    }
  }
}

// The vertex shader's palette holds eight colours: submeshes past the eighth draw one a call, and
// every vertex knows its submesh.
TEST_F(RenderQueueTest, AtMostAPaletteOfSubmeshesShareACall) {
  auto mesh = Squares(static_cast<int>(kPaletteSize) + 2);
  const RenderQueue& queue = Submit(mesh, {Coloured("Diffuse", 0.1f), Coloured("Diffuse", 0.2f)});
  ASSERT_EQ(queue.opaque().size(), 3u);
  EXPECT_EQ(queue.opaque()[0].indexCount, kPaletteSize * 6);
  EXPECT_GE(queue.opaque()[0].palette, 0);
  for (size_t i : {1u, 2u}) {
    // With a palette of eight, the call at i = 1 starts at square 8, index 48, and the one at i =
    // 2 at square 9, index 54.
    EXPECT_EQ(queue.opaque()[i].firstIndex, (kPaletteSize + i - 1) * 6);
    EXPECT_EQ(queue.opaque()[i].indexCount, 6u);
    EXPECT_LT(queue.opaque()[i].palette, 0);
  }
  ASSERT_EQ(mesh->vertexSlots.size(), mesh->positions.size());
  // A square has four vertices of its own, so v / 4 is its submesh: vertex 9 belongs to square 2.
  for (size_t v = 0; v < mesh->positions.size(); ++v) EXPECT_EQ(mesh->vertexSlots[v], v / 4) << "vertex " << v;

  mesh->indices[6] = 0;
  // The version tells UpdateVertexSlots that the indices changed; without the bump the old slots
  // could be kept. With vertex 0 now shared by two squares, no valid set of slots exists and the
  // list ends up empty.
  ++mesh->version;
  UpdateVertexSlots(*mesh);
  EXPECT_TRUE(mesh->vertexSlots.empty()) << "recomputed once the mesh changed";
}

// Submeshes drawn blended still share a call, in the transparent list.
TEST_F(RenderQueueTest, TransparentSubmeshesShareACallToo) {
  // Three squares with two materials, so the third reuses the second's: 3 * 6 = 18 indices in one
  // call.
  const RenderQueue& queue = Submit(Squares(3), {Coloured("Transparent/Diffuse", 0.1f), Coloured("Transparent/Diffuse", 0.2f)});
  EXPECT_TRUE(queue.opaque().empty());
  ASSERT_EQ(queue.transparent().size(), 1u);
  EXPECT_EQ(queue.transparent()[0].indexCount, 18u);
}

// A stand 40 wide with a cheaper mesh from 30 on and a cheaper one still from 60: the camera's
// distance to the near mesh's box, not to its centre, chooses what the queue takes.
TEST_F(RenderQueueTest, TheLevelOfDetailFollowsTheCamerasDistanceToTheBox) {
  // One submesh spans all 40 * 6 = 240 indices, so the stand makes a single item in the queue
  // whichever level is drawn.
  const auto wall = [] {
    auto mesh = Squares(40);
    mesh->subMeshes = {{0, static_cast<uint32_t>(mesh->indices.size())}};
    return mesh;
  };
  // Alike in shape but separate objects, so the mesh pointer in the queue shows which level was
  // chosen.
  auto nearMesh = wall(), farMesh = wall(), farthest = wall();
  GameObject& stand = engine_.scene().CreateGameObject("Stand");
  // Moves the row from 0..40 to -20..20, centred on x = 0, so the box's ends are 20 to either
  // side.
  stand.transform().SetPosition({-20, 0, 0});
  stand.AddComponent<MeshFilter>(nearMesh);
  stand.AddComponent<MeshRenderer>();
  auto& lod = stand.AddComponent<MeshLod>();
  // Added farthest first, so the level must be chosen by distance and not by the order of adding.
  lod.AddLevel(farthest, 60);
  lod.AddLevel(farMesh, 30);
  // From (19, 0.5, -29) the wall straight ahead is 29 away, but its centre is sqrt(19² + 29²) =
  // 34.7 away. Measured to the centre, that row would pick the level meant for 30 and more.
  struct Case {
    const char* what;
    Vector3 eye;
    const Mesh* drawn;
  } cases[] = {
      {"close before it", {0, 0.5f, -5}, nearMesh.get()},
      {"29 before its end, 35 from its centre", {19, 0.5f, -29}, nearMesh.get()},
      {"31 before it", {0, 0.5f, -31}, farMesh.get()},
      {"59 before it", {0, 0.5f, -59}, farMesh.get()},
      {"61 before it", {0, 0.5f, -61}, farthest.get()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The stand stays active throughout and only the camera moves, so each Collect has to replace
    // the choice made for the last position.
    camera_->transform().SetPosition(c.eye);
    queue_.Collect(engine_.scene(), *camera_);
    ASSERT_EQ(queue_.opaque().size(), 1u);
    EXPECT_EQ(queue_.opaque()[0].call.mesh, c.drawn);
  }
}

}  // namespace
