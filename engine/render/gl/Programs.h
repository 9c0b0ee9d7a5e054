#pragma once
// The GPU programs behind the shader names of Shader.h. GLSL is written against "#version 330 core"
// in the subset GLSL ES 3.00 shares, so only the version line changes on phones.
#include <array>
#include <string>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/render/gl/Gl.h"

namespace engine::gl {

struct Program {
  GLuint id = 0;
  // Uniform locations (-1 where the program does not use one: setting it is then a no-op).
  GLint model = -1, normalMatrix = -1, viewProjection = -1, skinned = -1, bones = -1;
  GLint mainTexST = -1, color = -1, mainTex = -1, detailMaskTex = -1;
  GLint lightDirection = -1, lightColor = -1, ambient = -1, cameraPosition = -1;
  GLint specColor = -1, shininess = -1, unlitColor = -1;
  GLint paletted = -1, palette = -1, unlitPalette = -1;
};

/// Texture units the samplers read.
inline constexpr GLint kMainTexUnit = 0;
inline constexpr GLint kDetailMaskTexUnit = 1;

/// One program's GLSL without its version line (the context chooses it: ShaderVersion()).
struct ProgramSource {
  ShaderKind kind;
  const char* name;
  std::string vertex;
  std::string fragment;
};
/// Every program the renderer compiles; lives for the process.
const std::vector<ProgramSource>& ProgramSources();

class Programs {
 public:
  /// Compiles every program; needs a current GL context. A program that fails is logged and draws nothing.
  Programs();
  Programs(const Programs&) = delete;
  Programs& operator=(const Programs&) = delete;
  ~Programs();

  /// The program of a shader kind; lives as long as this object.
  const Program& Get(ShaderKind kind) const { return programs_[static_cast<size_t>(kind)]; }

 private:
  std::array<Program, 5> programs_{};
};

}  // namespace engine::gl
