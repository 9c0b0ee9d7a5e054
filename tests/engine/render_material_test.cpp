/*
 * Checks how materials store named properties and pick shaders, how renderers copy shared
 * materials, and how textures hold, replace and lazily make their pixels. Apart from the renderer
 * test, the cases work on a material or texture by itself, without an engine. Failures tried here
 * show up in return values and in the log, so several tests turn log capture on before the call,
 * read the text, and turn capture off again. That capture is shared state and would otherwise run
 * on into later tests.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace {

using namespace engine;

TEST(Material, PropertiesReadBackWhatWasSetAndDefaultsOtherwise) {
  Material m("Kit");
  // An unset colour reads as Clear unless the caller passes a fallback. Reading it does not create
  // the property, as HasProperty still says no.
  EXPECT_EQ(m.GetColor("_Color"), Color::Clear());
  EXPECT_EQ(m.GetColor("_Color", Color::White()), Color::White());
  EXPECT_FALSE(m.HasProperty("_Color"));

  m.SetColor("_Color", {0.2f, 0.4f, 0.6f, 1});
  m.SetColor("_UnlitColor", {1, 0, 0, 1});
  // Set a second time after another colour was added, so the new value must replace the right
  // entry and leave _UnlitColor alone.
  m.SetColor("_Color", {0.1f, 0.2f, 0.3f, 0.5f});
  EXPECT_EQ(m.GetColor("_Color"), Color(0.1f, 0.2f, 0.3f, 0.5f));
  EXPECT_EQ(m.color(), m.GetColor("_Color"));
  EXPECT_EQ(m.GetColor("_UnlitColor"), Color(1, 0, 0, 1));

  m.SetFloat("_Shininess", 0.25f);
  EXPECT_FLOAT_EQ(m.GetFloat("_Shininess"), 0.25f);
  EXPECT_FLOAT_EQ(m.GetFloat("_Missing", 7), 7);

  auto number = Texture::FromPixels(1, 1, {255, 255, 255, 255}, "10");
  // An unset texture reads as null, so a caller has to check before use.
  EXPECT_EQ(m.GetTexture("_DetailMaskTex"), nullptr);
  m.SetTexture("_DetailMaskTex", number);
  EXPECT_EQ(m.GetTexture("_DetailMaskTex"), number);
  EXPECT_TRUE(m.HasProperty("_DetailMaskTex"));
}

TEST(Material, TextureOffsetAndScaleAreKeptApart) {
  Material m("Mobile/Diffuse");
  // The defaults leave a texture as it is: no shift, and a scale of 1 rather than 0.
  EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vector2(0, 0));
  EXPECT_EQ(m.GetTextureScale("_MainTex"), Vector2(1, 1));
  m.SetTextureScale("_MainTex", {2, 3});
  m.SetTextureOffset("_MainTex", {-0.5f, 0});
  // The second offset replaces the first instead of adding to it (-0.75, not -1.25), and the scale
  // set earlier must survive both.
  m.SetTextureOffset("_MainTex", {-0.75f, 0});
  EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vector2(-0.75f, 0));
  EXPECT_EQ(m.GetTextureScale("_MainTex"), Vector2(2, 3));
  // Offsets belong to one texture name, so moving _MainTex leaves the mask in place.
  EXPECT_EQ(m.GetTextureOffset("_DetailMaskTex"), Vector2(0, 0));
}

TEST(Material, ShaderNamesPickTheirProgramAndBlending) {
  struct Case {
    const char* name;
    ShaderKind kind;
    bool transparent;
  };
  const Case cases[] = {
      {"Specular", ShaderKind::Specular, false},     {"Transparent/Diffuse", ShaderKind::Diffuse, true},
      {"Mobile/Diffuse", ShaderKind::Diffuse, false}, {"Unlit", ShaderKind::Unlit, false},
      {"Kit", ShaderKind::Kit, false},               {"Particles/Soft", ShaderKind::Soft, true},
  };
  // One material goes through the whole table, so a shader must fully replace the one before it:
  // "Mobile/Diffuse" has to drop the blending that "Transparent/Diffuse" switched on.
  Material m;
  for (const Case& c : cases) {
    m.SetShader(c.name);
    EXPECT_EQ(m.shaderName(), c.name);
    EXPECT_EQ(m.shader().kind, c.kind) << c.name;
    EXPECT_EQ(m.shader().transparent, c.transparent) << c.name;
  }
}

TEST(Material, UnknownShaderFallsBackToSpecularAndSaysSoOnce) {
  Log::SetCapture(50);
  // Three uses of one unknown name, two through constructors and one through SetShader, share a
  // single message. The memory of it is therefore not kept per material, so another test in the
  // same run should use a different name.
  Material a("Legacy/Bumped Wobble");
  Material b("Legacy/Bumped Wobble");
  b.SetShader("Legacy/Bumped Wobble");
  const std::string log = Log::Captured();
  Log::SetCapture(0);
  // The requested name is kept as asked while shader() returns the fallback in use, so the two
  // differ here.
  EXPECT_EQ(a.shaderName(), "Legacy/Bumped Wobble");
  EXPECT_EQ(a.shader().name, "Specular");
  const auto first = log.find("Legacy/Bumped Wobble");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(log.find("Legacy/Bumped Wobble", first + 1), std::string::npos);
}

// Whether two materials draw alike but for the two colours a palette carries per vertex.
TEST(Material, DiffersOnlyInColorsComparesEverythingButTheMainAndUnlitColours) {
  // Makes a fresh material on each call, so a change to one cannot reach the other. Both ask for
  // Texture::Transparent(), and the rows marked alike rely on those two textures comparing equal.
  const auto kit = [] {
    Material m("Kit");
    m.SetColor("_Color", {1, 0, 0, 1});
    m.SetColor("_UnlitColor", {1, 0, 0, 1});
    m.SetColor("_SpecColor", {0.5f, 0.5f, 0.5f, 1});
    m.SetFloat("_Shininess", 0.2f);
    m.SetTexture("_DetailMaskTex", Texture::Transparent());
    return m;
  };
  struct Case {
    const char* what;
    std::function<void(Material&)> change;
    bool alike;
  } cases[] = {
      {"the same", [](Material&) {}, true},
      {"other main and unlit colours", [](Material& m) { m.SetColor({0, 0, 1, 1}); m.SetColor("_UnlitColor", {0, 1, 0, 1}); }, true},
      {"another shader", [](Material& m) { m.SetShader("Specular"); }, false},
      {"another highlight colour", [](Material& m) { m.SetColor("_SpecColor", {1, 1, 1, 1}); }, false},
      {"another shininess", [](Material& m) { m.SetFloat("_Shininess", 0.3f); }, false},
      {"a float more", [](Material& m) { m.SetFloat("_Glow", 1); }, false},
      {"another number texture", [](Material& m) { m.SetTexture("_DetailMaskTex", Texture::White()); }, false},
      {"a main texture more", [](Material& m) { m.SetMainTexture(Texture::White()); }, false},
      {"the main texture moved", [](Material& m) { m.SetTextureOffset("_MainTex", {0.5f, 0}); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Material a = kit();
    Material b = kit();
    c.change(b);
    EXPECT_EQ(a.DiffersOnlyInColors(b), c.alike);
    // Compared both ways round because some rows add a property to one side only; a comparison
    // that walked just its own properties would miss it from the other side.
    EXPECT_EQ(b.DiffersOnlyInColors(a), c.alike);
  }
  // The same properties set in another order.
  Material reordered("Kit");
  // The main and unlit colours are never set here, so even their absence must not count as a
  // difference.
  reordered.SetTexture("_DetailMaskTex", Texture::Transparent());
  reordered.SetFloat("_Shininess", 0.2f);
  reordered.SetColor("_SpecColor", {0.5f, 0.5f, 0.5f, 1});
  EXPECT_TRUE(reordered.DiffersOnlyInColors(kit()));
}

TEST(RendererMaterials, OwnMaterialsAreCopiesMadeOnFirstUse) {
  Engine engine;
  auto shared = std::make_shared<Material>("Kit");
  shared->SetColor("_Color", Color::White());
  auto& first = engine.scene().CreateGameObject("A").AddComponent<MeshRenderer>();
  auto& second = engine.scene().CreateGameObject("B").AddComponent<MeshRenderer>();
  first.SetSharedMaterials({shared, shared});
  second.SetSharedMaterial(shared);

  const auto& own = first.materials();
  ASSERT_EQ(own.size(), 2u);
  EXPECT_NE(own[0], shared);
  // Copies are made per slot, not per distinct material: the same shared material fills both
  // slots, yet recolouring one leaves the other alone.
  EXPECT_NE(own[0], own[1]);
  EXPECT_EQ(own[0]->shaderName(), "Kit");
  own[0]->SetColor("_Color", {1, 0, 0, 1});
  // material() is slot 0 as a plain pointer. It must be the copy made above, or the red just set
  // would be lost.
  EXPECT_EQ(first.material(), own[0].get()) << "copies are made once";
  EXPECT_EQ(first.materials()[0]->color(), Color(1, 0, 0, 1));
  EXPECT_EQ(shared->color(), Color::White());
  EXPECT_EQ(second.sharedMaterials()[0]->color(), Color::White());
}

TEST(Texture, PixelsAreAddressedFromTheTopRow) {
  // 2 by 2 pixels at four bytes each need 16 bytes; three give null rather than a partly filled
  // texture.
  EXPECT_EQ(Texture::FromPixels(2, 2, {1, 2, 3}), nullptr);
  // Two rows of one pixel: opaque red on top, then blue with alpha 128, which reads back as 128 /
  // 255 = 0.502.
  auto t = Texture::FromPixels(1, 2, {255, 0, 0, 255, 0, 0, 255, 128}, "flag");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->GetPixel(0, 0), Color(1, 0, 0, 1));
  EXPECT_NEAR(t->GetPixel(0, 1).a, 0.5f, 0.01f);
  // x = 1 is outside a texture one pixel wide and reads as Clear.
  EXPECT_EQ(t->GetPixel(1, 0), Color::Clear());
  // The version has to change with the pixels so that a holder of an older copy can tell; by how
  // much is left open.
  const auto before = t->version();
  t->SetPixels({0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_NE(t->version(), before);
  EXPECT_EQ(t->GetPixel(0, 0), Color::Clear());
}

// A painted texture paints once, the first time its pixels are wanted; a painting that is set
// aside by SetPixels never runs, and one of the wrong size leaves it transparent with a log line.
TEST(Texture, PaintedPixelsAreMadeOnFirstNeedOnly) {
  int paintings = 0;
  const std::vector<uint8_t> red{255, 0, 0, 255};
  // The comma counts the call and then returns red, so paintings tells how often the painter ran.
  auto t = Texture::Painted(1, 1, [&] { return ++paintings, red; }, "red");
  EXPECT_EQ(t->width(), 1);
  EXPECT_EQ(paintings, 0);
  EXPECT_EQ(t->GetPixel(0, 0), Color(1, 0, 0, 1));
  EXPECT_EQ(t->pixels(), red);
  EXPECT_EQ(paintings, 1);

  auto replaced = Texture::Painted(1, 1, [&] { return ++paintings, red; });
  replaced->SetPixels({0, 0, 255, 255});
  EXPECT_EQ(replaced->GetPixel(0, 0), Color(0, 0, 1, 1));
  EXPECT_EQ(paintings, 1);

  Log::SetCapture(10);
  // 2 by 1 needs 8 bytes but the painter gives 3. They are dropped for a transparent image of the
  // full 8, so code that walks the pixels by width and height stays in bounds.
  auto wrong = Texture::Painted(2, 1, [] { return std::vector<uint8_t>{1, 2, 3}; }, "short");
  EXPECT_EQ(wrong->GetPixel(1, 0), Color::Clear());
  EXPECT_EQ(wrong->pixels().size(), 8u);
  const std::string log = Log::Captured();
  Log::SetCapture(0);
  EXPECT_NE(log.find("texture short"), std::string::npos) << log;
}

TEST(Texture, MissingFileGivesNullAndALogLine) {
  Log::SetCapture(10);
  EXPECT_EQ(Texture::Load("/nonexistent/Textures/Numbers/10.png"), nullptr);
  const std::string log = Log::Captured();
  Log::SetCapture(0);
  EXPECT_NE(log.find("/nonexistent/Textures/Numbers/10.png"), std::string::npos);
}

// Without a GL context (headless, and here) a PNG is decoded when its pixels are first needed,
// its size read from its header; a damaged one then gives a transparent image with a log line.
TEST(Texture, APngIsDecodedWhenItsPixelsAreFirstNeeded) {
  const std::string coin = std::string(BRENVOLT_SOURCE_ASSETS) + "/Textures/UI/coin.png";
  const auto decoded = Texture::Load(coin);
  ASSERT_NE(decoded, nullptr);
  // The name is the file's name without folder or extension.
  EXPECT_EQ(decoded->name(), "coin");
  EXPECT_EQ(decoded->width(), 128);
  EXPECT_EQ(decoded->height(), 128);
  EXPECT_NE(decoded->GetPixel(64, 64), Color::Clear()) << "the coin's middle";

  std::ifstream in(coin, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::string damagedPath = ::testing::TempDir() + "damaged_coin.png";
  // A PNG's signature (8 bytes) and header chunk (25) take 33, so 40 bytes keep the width and
  // height. The unnamed stream closes at the end of the statement, so the data is written out
  // before Load opens the file.
  std::ofstream(damagedPath, std::ios::binary) << bytes.substr(0, 40);  // the header, no image data
  Log::SetCapture(10);
  const auto damaged = Texture::Load(damagedPath);
  ASSERT_NE(damaged, nullptr);
  EXPECT_EQ(damaged->width(), 128);
  // Has to come before GetPixel, as that call sets off the decoding and with it the log line.
  EXPECT_EQ(Log::Captured(), "") << "nothing is decoded before the pixels are needed";
  EXPECT_EQ(damaged->GetPixel(64, 64), Color::Clear());
  EXPECT_EQ(damaged->pixels().size(), 128u * 128u * 4u);
  const std::string log = Log::Captured();
  Log::SetCapture(0);
  // Removed only after the pixels were asked for, since decoding happens that late.
  std::remove(damagedPath.c_str());
  EXPECT_NE(log.find("cannot load " + damagedPath), std::string::npos) << log;
}

}  // namespace
