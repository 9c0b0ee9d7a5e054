#pragma once
// GPU copies of meshes and textures, made on first draw and refreshed when their version moves.
// They are freed with their owner; one made under a GL context that has since gone is dropped
// without GL calls.
#include <cstdint>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Gl.h"

namespace engine::gl {

/// Marks the start of a new GL context (the window made one current).
void ContextCreated();
/// Marks the current GL context as about to be destroyed: older GPU objects are then never deleted through GL.
void ContextDestroyed();
/// True while a context made by ContextCreated is current.
bool HasContext();
/// True when the current context is OpenGL ES (read from GL_VERSION when it was created).
bool IsEs();
/// The first line of every GLSL source for the current context: "#version 300 es" or
/// "#version 330 core", without a newline.
const char* ShaderVersion();

struct GpuMesh {
  GLuint vao = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  uint32_t version = 0;
  /// False when the data cannot be drawn (an index past the vertices); logged once.
  bool valid = false;
  unsigned context = 0;

  GpuMesh() = default;
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;
  ~GpuMesh();
};

/// The mesh's GPU copy, uploaded now if missing or stale. Lives as long as the mesh.
const GpuMesh& Upload(Mesh& mesh);
/// The texture's GL name, uploaded now if missing or stale. Lives as long as the texture.
GLuint Upload(Texture& texture);

}  // namespace engine::gl
