#include "engine/render/gl/SceneDrawer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Registry.h"
#include "engine/render/gl/GpuResources.h"

namespace engine::gl {
namespace {

// Used when no light is live: from above, a little from the front-left.
const Vector3 kDefaultTowardsLight = Normalized({-0.3f, 1.0f, -0.4f});
constexpr Vector3 kDefaultAmbient{0.4f, 0.4f, 0.45f};
constexpr Color kDefaultSpecColor{0.5f, 0.5f, 0.5f, 1};
constexpr float kDefaultShininess = 0.078125f;

Vector3 Rgb(Color c, float scale = 1) { return Vector3(c.r, c.g, c.b) * scale; }

bool InScene(const Component& c, const Scene& scene) { return c.isActiveAndEnabled() && &c.scene() == &scene; }

void SetColor(GLint location, Color c) { glUniform4f(location, c.r, c.g, c.b, c.a); }
void SetVector(GLint location, Vector3 v) { glUniform3f(location, v.x, v.y, v.z); }

void BindTexture(GLint unit, const std::shared_ptr<Texture>& texture, const std::shared_ptr<Texture>& fallback) {
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, Upload(texture ? *texture : *fallback));
}

}  // namespace

void SceneDrawer::CollectCameras(const Scene& scene) {
  cameras_.clear();
  for (Camera* c : Registry<Camera>::All()) {
    if (!InScene(*c, scene)) continue;
    // Insertion keeps creation order among equal depths, without the buffer a stable sort takes.
    auto at = std::upper_bound(cameras_.begin(), cameras_.end(), c, [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    cameras_.insert(at, c);
  }
}

void SceneDrawer::UploadItem(const RenderQueue::Item& item) {
  Upload(*item.call.mesh);
  for (const char* name : {"_MainTex", "_DetailMaskTex"}) {
    if (const auto texture = item.material->GetTexture(name)) Upload(*texture);
  }
}

void SceneDrawer::Prepare(const Scene& scene) {
  CollectCameras(scene);
  for (const Camera* camera : cameras_) {
    queue_.Collect(scene, *camera);
    for (const auto* items : {&queue_.opaque(), &queue_.transparent()}) {
      for (const RenderQueue::Item& item : *items) UploadItem(item);
    }
  }
}

// A software rasteriser compiles a program's machine code for each combination of blend, depth
// writes and textures on its first draw with it (several milliseconds each); the first picture of
// a scene would pay for all of its new ones. Each combination is drawn here once, into a single
// pixel of the target the picture will use, which the picture's first camera clears.
bool SceneDrawer::WarmUp(const Scene& scene, int width, int height, std::array<int, 2> internal,
                         Clock::time_point until) {
  CollectCameras(scene);
  const DrawCounts counted = counts_;
  BeginPass(width, height, internal);
  glViewport(0, 0, 1, 1);
  bool finished = true;
  for (size_t i = 0; i < cameras_.size() && finished; ++i) {
    queue_.Collect(scene, *cameras_[i]);
    const Frame frame = FrameOf(*cameras_[i]);
    for (const bool transparent : {false, true}) {
      SetBlending(transparent);
      // An upload (a painted texture) or a compile can take the slice alone: the time is looked
      // at before each.
      for (const RenderQueue::Item& item : transparent ? queue_.transparent() : queue_.opaque()) {
        if (!(finished = Clock::now() < until)) break;
        UploadItem(item);
        const Material& m = *item.material;
        const Combination c{m.shader().kind, transparent, m.GetTexture("_MainTex").get(),
                            m.GetTexture("_DetailMaskTex").get()};
        if (std::find(warmed_.begin(), warmed_.end(), c) != warmed_.end()) continue;
        if (!(finished = Clock::now() < until)) break;
        warmed_.push_back(c);
        DrawItem(item, frame);
      }
      if (!finished) break;
    }
  }
  SetBlending(false);
  EndPass(width, height, false);
  glFlush();  // the driver's queued work of this slice is done in its frame, not in the first picture's
  counts_ = counted;
  if (finished) warmed_.clear();
  return finished;
}

void SceneDrawer::SetCulling(bool cull) {
  if (cull == culling_) return;
  culling_ = cull;
  cull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
}

void SceneDrawer::DrawItem(const RenderQueue::Item& item, const Frame& frame) {
  const Material& m = *item.material;
  const Program& p = programs_.Get(m.shader().kind);
  if (!p.id) return;
  const GpuMesh& gpu = Upload(*item.call.mesh);
  if (!gpu.valid) return;
  glUseProgram(p.id);
  glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, &frame.viewProjection[0][0]);
  SetVector(p.cameraPosition, frame.cameraPosition);
  SetVector(p.lightDirection, frame.towardsLight);
  SetVector(p.lightColor, frame.lightColor);
  SetVector(p.ambient, frame.ambient);

  const Matrix4& model = item.call.model;
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
  glUniformMatrix4fv(p.model, 1, GL_FALSE, &model[0][0]);
  glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, &normalMatrix[0][0]);
  glUniform1i(p.skinned, item.call.bones ? 1 : 0);
  if (item.call.bones) glUniformMatrix4fv(p.bones, item.call.boneCount, GL_FALSE, &item.call.bones[0][0][0]);

  const Palette* palette = item.palette < 0 ? nullptr : &queue_.palettes()[static_cast<size_t>(item.palette)];
  glUniform1i(p.paletted, palette ? 1 : 0);
  if (palette) {
    glUniform4fv(p.palette, static_cast<GLsizei>(kPaletteSize), &palette->color[0].r);
    glUniform4fv(p.unlitPalette, static_cast<GLsizei>(kPaletteSize), &palette->unlit[0].r);
  }
  // A palette carries the colours of every submesh the item draws.
  SetColor(p.color, palette ? Color::White() : m.GetColor("_Color", Color::White()));
  SetColor(p.specColor, m.GetColor("_SpecColor", kDefaultSpecColor));
  glUniform1f(p.shininess, m.GetFloat("_Shininess", kDefaultShininess));
  SetColor(p.unlitColor, m.GetColor("_UnlitColor", Color::Black()));
  const Vector2 scale = m.GetTextureScale("_MainTex"), offset = m.GetTextureOffset("_MainTex");
  glUniform4f(p.mainTexST, scale.x, scale.y, offset.x, offset.y);
  BindTexture(kMainTexUnit, m.GetTexture("_MainTex"), Texture::White());
  BindTexture(kDetailMaskTexUnit, m.GetTexture("_DetailMaskTex"), Texture::Transparent());

  SetCulling(item.call.mesh->cullBackFaces);
  glBindVertexArray(gpu.vao);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(static_cast<uintptr_t>(item.firstIndex) * sizeof(uint32_t)));
  ++counts_.drawCalls;
  counts_.triangles += item.indexCount / 3;
}

SceneDrawer::Frame SceneDrawer::FrameOf(const Camera& camera) {
  const Light* light = Light::main();
  return Frame{camera.glProjectionMatrix() * camera.glViewMatrix(), camera.transform().position(),
               light ? -light->direction() : kDefaultTowardsLight,
               light ? Rgb(light->color, light->intensity) : Vector3(0.8f),
               light ? Rgb(light->ambientColor) : kDefaultAmbient};
}

// Opaque items write depth without blending; transparent ones blend and leave depth alone.
void SceneDrawer::SetBlending(bool transparent) {
  if (transparent) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glDisable(GL_BLEND);
  }
  glDepthMask(transparent ? GL_FALSE : GL_TRUE);
}

void SceneDrawer::DrawCamera(const Scene& scene, const Camera& camera, bool first) {
  const bool solid = camera.clearFlags == Camera::ClearFlags::SolidColor;
  const Color bg = camera.backgroundColor;
  glClearColor(bg.r, bg.g, bg.b, bg.a);
  glDepthMask(GL_TRUE);
  glClear(solid || first ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);

  const Frame frame = FrameOf(camera);
  queue_.Collect(scene, camera);
  SetBlending(false);
  for (const RenderQueue::Item& item : queue_.opaque()) DrawItem(item, frame);
  SetBlending(true);
  for (const RenderQueue::Item& item : queue_.transparent()) DrawItem(item, frame);
  SetBlending(false);
}

bool SceneDrawer::BeginPass(int width, int height, std::array<int, 2> internal) {
  const bool scaled = (internal[0] < width || internal[1] < height) && target_.Bind(internal[0], internal[1]);
  if (!scaled) glBindFramebuffer(GL_FRAMEBUFFER, 0);
  drawn_ = scaled ? internal : std::array<int, 2>{width, height};
  // The GUI pass leaves its own state behind; set everything this pass relies on.
  glViewport(0, 0, drawn_[0], drawn_[1]);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
  culling_ = false;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  return scaled;
}

void SceneDrawer::EndPass(int width, int height, bool blit) {
  glBindVertexArray(0);
  glUseProgram(0);
  if (blit) target_.BlitToWindow(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
}

void SceneDrawer::Draw(const Scene& scene, int width, int height, std::array<int, 2> internal) {
  counts_ = {};
  const bool scaled = BeginPass(width, height, internal);
  CollectCameras(scene);
  if (cameras_.empty()) {
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (size_t i = 0; i < cameras_.size(); ++i) DrawCamera(scene, *cameras_[i], i == 0);
  EndPass(width, height, scaled);
}

}  // namespace engine::gl
