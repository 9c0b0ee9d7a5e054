/*
 * Keeps GPU copies of meshes and textures in step with the CPU data that owns them. ContextCreated
 * numbers each GL context, and a copy stamped with another number counts as missing, so the two
 * Upload functions then make new GL objects; otherwise they refill a copy when its owner's version
 * differs. Meshes become one interleaved vertex buffer plus an index buffer; textures are flipped
 * and sent with CPU-made mip levels. Destructors compare the same number before calling GL, so
 * ContextCreated has to run before the first Upload.
 */
#include "engine/render/gl/GpuResources.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RenderQueue.h"

namespace engine::gl {
namespace {

// Rises by one per context: the first is 1, and the 0 that GPU objects start with means no
// context.
unsigned g_context = 0;
bool g_contextLive = false;
bool g_es = false;

// Interleaved vertex layout the shaders read (attribute locations 0..5).
struct Vertex {
  // The struct is 44 bytes: 12 + 12 + 8 + 4 + 4 + 4. DescribeLayout takes its stride and offsets
  // from here, but a new field also needs an attribute there and in the vertex shader.
  float position[3];
  float normal[3];
  float uv[2];
  uint8_t color[4];
  float bone;
  float slot;  // the submesh, which picks the vertex's colours when submeshes draw together
};

// Clamps first so that the cast cannot wrap, then rounds to nearest: 0.5 gives 127.5, which lround
// takes to 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

// Vertices of bones the shader has no matrix for get this index and follow the model matrix.
constexpr float kNoBone = 255;

bool IndicesValid(const Mesh& mesh) {
  const auto n = static_cast<uint32_t>(mesh.positions.size());
  return std::all_of(mesh.indices.begin(), mesh.indices.end(), [n](uint32_t i) { return i < n; });
}

// The positions decide the vertex count. The other arrays may be shorter or empty: a vertex past
// their end gets an up normal, zero UV, white, bone 0 or slot 0.
void FillVertices(const Mesh& mesh, std::vector<Vertex>& out) {
  out.resize(mesh.positions.size());
  for (size_t i = 0; i < out.size(); ++i) {
    Vertex& v = out[i];
    const Vector3 p = mesh.positions[i];
    const Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : kVectorUp;
    const Vector2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vector2(0);
    const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::White();
    const int bone = i < mesh.boneIndices.size() ? mesh.boneIndices[i] : 0;
    const int slot = i < mesh.vertexSlots.size() ? mesh.vertexSlots[i] : 0;
    // Bone 31 is stored as 31, while 32 becomes 255 and fails the shader's aBone < 32.0 test.
    v = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)},
         bone < 32 ? static_cast<float>(bone) : kNoBone, static_cast<float>(slot)};
  }
}

// Records the attributes in the bound vertex array, with the buffer bound to GL_ARRAY_BUFFER as
// their source, so Fill binds both first.
void DescribeLayout() {
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Vertex, color)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, bone)));
  glEnableVertexAttribArray(5);
  glVertexAttribPointer(5, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, slot)));
}

void Fill(GpuMesh& gpu, const Mesh& mesh) {
  gpu.valid = IndicesValid(mesh);
  if (!gpu.valid) {
    Log::Warning("mesh ", mesh.name, ": an index points past its ", mesh.positions.size(), " vertices; not drawn");
    return;
  }
  static std::vector<Vertex> scratch;  // reused: particle meshes refill every frame
  FillVertices(mesh, scratch);
  // The vertex array is bound first because it remembers the element buffer binding made below; it
  // is unbound at the end so that later element buffer binds cannot alter it.
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch.size() * sizeof(Vertex)), scratch.data(), GL_DYNAMIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)), mesh.indices.data(),
               GL_DYNAMIC_DRAW);
  DescribeLayout();
  glBindVertexArray(0);
}

struct GpuTexture {
  GLuint name = 0;
  uint32_t version = 0;
  unsigned context = 0;

  GpuTexture() = default;
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;
  // GL names are plain numbers that a new context may hand out again, so deleting one from an
  // older context could remove an unrelated object.
  ~GpuTexture() {
    if (g_contextLive && context == g_context) glDeleteTextures(1, &name);
  }
};

// The next mip level: each pixel the mean of up to 2 × 2 pixels of the level above (the last
// column or row of an odd size is taken once more).
std::vector<uint8_t> HalfSize(const std::vector<uint8_t>& level, int width, int height, int& halfWidth, int& halfHeight) {
  halfWidth = std::max(1, width / 2);
  halfHeight = std::max(1, height / 2);
  std::vector<uint8_t> half(static_cast<size_t>(halfWidth) * static_cast<size_t>(halfHeight) * 4);
  // The clamp matters when a side is already 1: with width 1, column 2 * 0 + 1 reads column 0
  // again, so the mean still has four samples.
  const auto at = [&](int x, int y, int channel) {
    return level[(static_cast<size_t>(std::min(y, height - 1)) * static_cast<size_t>(width) +
                  static_cast<size_t>(std::min(x, width - 1))) * 4 + static_cast<size_t>(channel)];
  };
  for (int y = 0; y < halfHeight; ++y) {
    for (int x = 0; x < halfWidth; ++x) {
      for (int c = 0; c < 4; ++c) {
        const int sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) + at(2 * x + 1, 2 * y + 1, c);
        // Adding 2 rounds to nearest: 10, 11, 11 and 11 sum to 43, and 45 / 4 gives 11 where 43 /
        // 4 would give 10.
        half[(static_cast<size_t>(y) * static_cast<size_t>(halfWidth) + static_cast<size_t>(x)) * 4 + static_cast<size_t>(c)] =
            static_cast<uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

// Every mip level, made on the CPU: glGenerateMipmap on a software renderer cost more than the
// whole rest of the first frame.
void UploadMipChain(std::vector<uint8_t> level, int width, int height) {
  // Runs down to 1 × 1 because the mipmapped filter set in Fill needs a complete chain: 8 × 2 is
  // followed by 4 × 1, 2 × 1 and 1 × 1.
  for (GLint mip = 0;; ++mip) {
    glTexImage2D(GL_TEXTURE_2D, mip, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    if (width == 1 && height == 1) return;
    int halfWidth = 0, halfHeight = 0;
    level = HalfSize(level, width, height, halfWidth, halfHeight);
    width = halfWidth;
    height = halfHeight;
  }
}

void Fill(const GpuTexture& gpu, const Texture& texture) {
  // GL's first row is the bottom one.
  const size_t rowBytes = static_cast<size_t>(texture.width()) * 4;
  std::vector<uint8_t> flipped(texture.pixels().size());
  for (int y = 0; y < texture.height(); ++y) {
    std::memcpy(flipped.data() + rowBytes * static_cast<size_t>(texture.height() - 1 - y),
                texture.pixels().data() + rowBytes * static_cast<size_t>(y), rowBytes);
  }
  glBindTexture(GL_TEXTURE_2D, gpu.name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  UploadMipChain(std::move(flipped), texture.width(), texture.height());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

}  // namespace

void ContextCreated() {
  ++g_context;
  g_contextLive = true;
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  g_es = version && std::strncmp(version, "OpenGL ES", 9) == 0;
  Log::Info("OpenGL context: ", version ? version : "(unknown version)");
}

// The number stays until the next ContextCreated moves it on; meanwhile the cleared flag alone
// stops the destructors from calling GL.
void ContextDestroyed() { g_contextLive = false; }

bool HasContext() { return g_contextLive; }

bool IsEs() { return g_es; }

const char* ShaderVersion() { return g_es ? "#version 300 es" : "#version 330 core"; }

GpuMesh::~GpuMesh() {
  if (!g_contextLive || context != g_context) return;
  glDeleteVertexArrays(1, &vao);
  glDeleteBuffers(1, &vertexBuffer);
  glDeleteBuffers(1, &indexBuffer);
}

const GpuMesh& Upload(Mesh& mesh) {
  auto* gpu = static_cast<GpuMesh*>(mesh.gpu.get());
  const bool fresh = !gpu || gpu->context != g_context;
  if (fresh) {
    auto made = std::make_shared<GpuMesh>();
    made->context = g_context;
    glGenVertexArrays(1, &made->vao);
    glGenBuffers(1, &made->vertexBuffer);
    glGenBuffers(1, &made->indexBuffer);
    gpu = made.get();
    // Replacing the pointer lets go of a copy from an older context, whose destructor then skips
    // GL.
    mesh.gpu = std::move(made);
  }
  if (fresh || gpu->version != mesh.version) {
    // Comes before Fill, which copies mesh.vertexSlots into the buffer.
    UpdateVertexSlots(mesh);
    Fill(*gpu, mesh);
    // Recorded even when Fill refused the mesh, so the index check and its warning wait for a new
    // version or context.
    gpu->version = mesh.version;
  }
  return *gpu;
}

GLuint Upload(Texture& texture) {
  auto* gpu = static_cast<GpuTexture*>(texture.gpu.get());
  const bool fresh = !gpu || gpu->context != g_context;
  if (fresh) {
    auto made = std::make_shared<GpuTexture>();
    made->context = g_context;
    glGenTextures(1, &made->name);
    gpu = made.get();
    texture.gpu = std::move(made);
  }
  if (fresh || gpu->version != texture.version()) {
    Fill(*gpu, texture);
    gpu->version = texture.version();
  }
  return gpu->name;
}

}  // namespace engine::gl

namespace engine {

unsigned Texture::GlTexture() { return gl::Upload(*this); }

// Uploading fills the GPU copy only; the pixels and what they mean stay the same.
uint32_t Texture::glTextureId() const { return gpuAvailable ? const_cast<Texture*>(this)->GlTexture() : 0; }

}  // namespace engine
