/*
 * Builds one GPU program per shader kind from GLSL held in strings. ProgramSources joins a shared
 * vertex shader and shared fragment declarations with a short body per kind; Make links the pair,
 * looks up its uniforms and fixes its texture units; Programs stores the result at the kind's
 * index. The version line comes from ShaderVersion, so ContextCreated must run before a Programs
 * object is made. A failed build leaves id 0 and does not stop the others.
 */
#include "engine/render/gl/Programs.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/gl/GpuResources.h"

namespace engine::gl {
namespace {

// GLSL cannot see kPaletteSize, so the size is repeated in the array lengths and in the clamp to
// 7; change them together.
static_assert(kPaletteSize == 8, "the vertex shader's palettes hold 8 colours");

// A skinned vertex uses its bone matrix in place of uModel, so uBones must take mesh positions
// straight to world space. Its normal goes through the same matrix, which suits rotation and
// uniform scale, as SurfaceNormal removes the length. Adding 0.5 before the int cast rounds the
// slot, so 2.9999 gives 3 and not 2.
constexpr const char* kVertex = R"(
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aBone;
layout(location = 5) in float aSlot;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform int uSkinned;
uniform mat4 uBones[32];
uniform vec4 uMainTexST;
uniform vec4 uUnlitColor;
// Set when the draw covers several submeshes: each vertex takes its submesh's colours.
uniform int uPaletted;
uniform vec4 uPalette[8];
uniform vec4 uUnlitPalette[8];

out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec2 vMainUv;
out vec4 vColor;
out vec4 vUnlit;

void main() {
  mat4 model = uModel;
  mat3 normalMatrix = uNormalMatrix;
  if (uSkinned != 0 && aBone < 32.0) {
    model = uBones[int(aBone)];
    normalMatrix = mat3(model);
  }
  vec4 world = model * vec4(aPosition, 1.0);
  vWorldPosition = world.xyz;
  vNormal = normalMatrix * aNormal;
  vUv = aUv;
  vMainUv = aUv * uMainTexST.xy + uMainTexST.zw;
  vColor = aColor;
  vUnlit = uUnlitColor;
  if (uPaletted != 0) {
    int slot = clamp(int(aSlot + 0.5), 0, 7);
    vColor *= uPalette[slot];
    vUnlit = uUnlitPalette[slot];
  }
  gl_Position = uViewProjection * world;
}
)";

// Shared by every fragment program. Lighting is done in world space; uLightDirection points
// from the surface towards the light.
constexpr const char* kFragmentCommon = R"(
precision highp float;
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec2 vMainUv;
in vec4 vColor;
in vec4 vUnlit;
layout(location = 0) out vec4 fragColor;

uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;

vec4 Albedo() { return uColor * texture(uMainTex, vMainUv) * vColor; }
vec3 SurfaceNormal() { return normalize(vNormal); }
vec3 Lambert(vec3 n) { return uAmbient + uLightColor * max(dot(n, uLightDirection), 0.0); }
)";

// The highlight peaks where the normal meets the half vector between light and viewer. A shininess
// of 0.25 gives exponent 32. The step removes the highlight from surfaces turned away from the
// light, and the 1e-4 floor keeps pow from a zero or negative base.
constexpr const char* kSpecular = R"(
uniform vec4 uSpecColor;
uniform float uShininess;
void main() {
  vec4 albedo = Albedo();
  vec3 n = SurfaceNormal();
  vec3 h = normalize(uLightDirection + normalize(uCameraPosition - vWorldPosition));
  // _Shininess is 0..1 of an exponent of 128; at least 1 keeps pow defined and the highlight finite.
  float facing = step(0.0, dot(n, uLightDirection));
  float highlight = pow(max(dot(n, h), 1e-4), max(uShininess * 128.0, 1.0)) * facing;
  fragColor = vec4(albedo.rgb * Lambert(n) + uSpecColor.rgb * uLightColor * highlight, albedo.a);
}
)";

constexpr const char* kDiffuse = R"(
void main() {
  vec4 albedo = Albedo();
  fragColor = vec4(albedo.rgb * Lambert(SurfaceNormal()), albedo.a);
}
)";

constexpr const char* kUnlit = R"(
void main() { fragColor = Albedo(); }
)";

// The detail mask is sampled with the untiled UV, so uMainTexST does not move it. Its alpha sets
// the mix: 0 keeps the albedo, 1 replaces it, 0.25 takes a quarter of the detail colour.
constexpr const char* kKit = R"(
uniform sampler2D uDetailMaskTex;
void main() {
  vec4 albedo = Albedo();
  vec4 detail = texture(uDetailMaskTex, vUv);
  vec3 kit = mix(albedo.rgb, detail.rgb, detail.a);
  // The unlit colour keeps kits readable on the shaded side.
  fragColor = vec4(kit * Lambert(SurfaceNormal()) + vUnlit.rgb * 0.15, albedo.a);
}
)";

// Draws a round spot without sampling a texture: the UV is moved to -1..1, so the centre gives 1,
// halfway to an edge 0.75 (0.5625 once squared), and the edges and corners 0.
constexpr const char* kSoft = R"(
void main() {
  vec2 d = vUv * 2.0 - 1.0;
  float spot = clamp(1.0 - dot(d, d), 0.0, 1.0);
  vec4 c = uColor * vColor;
  fragColor = vec4(c.rgb, c.a * spot * spot);
}
)";

GLuint Compile(GLenum stage, const std::string& source, const char* what) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  char log[1024] = {};
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  Log::Error("shader ", what, ": ", log);
  glDeleteShader(shader);
  return 0;
}

GLuint Link(const ProgramSource& source) {
  const std::string version = std::string(ShaderVersion()) + "\n";
  const char* what = source.name;
  // Both stages are compiled before the check so that errors in either are logged; GL ignores
  // deleting the 0 of a failed one.
  const GLuint vs = Compile(GL_VERTEX_SHADER, version + source.vertex, what);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, version + source.fragment, what);
  if (!vs || !fs) {
    glDeleteShader(vs);
    glDeleteShader(fs);
    return 0;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // An attached shader is just marked here and goes away with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok) return program;
  char log[1024] = {};
  glGetProgramInfoLog(program, sizeof log, nullptr, log);
  Log::Error("shader ", what, ": ", log);
  glDeleteProgram(program);
  return 0;
}

Program Make(const ProgramSource& source) {
  Program p;
  p.id = Link(source);
  if (!p.id) return p;
  const auto at = [&](const char* name) { return glGetUniformLocation(p.id, name); };
  p.model = at("uModel");
  p.normalMatrix = at("uNormalMatrix");
  p.viewProjection = at("uViewProjection");
  p.skinned = at("uSkinned");
  p.bones = at("uBones");
  p.mainTexST = at("uMainTexST");
  p.color = at("uColor");
  p.mainTex = at("uMainTex");
  p.detailMaskTex = at("uDetailMaskTex");
  p.lightDirection = at("uLightDirection");
  p.lightColor = at("uLightColor");
  p.ambient = at("uAmbient");
  p.cameraPosition = at("uCameraPosition");
  p.specColor = at("uSpecColor");
  p.shininess = at("uShininess");
  p.unlitColor = at("uUnlitColor");
  p.paletted = at("uPaletted");
  p.palette = at("uPalette");
  p.unlitPalette = at("uUnlitPalette");
  // A sampler's unit is stored in the program, so setting it once is enough, but glUniform1i acts
  // on the program in use. Where a sampler is unused its location is -1, which GL ignores.
  glUseProgram(p.id);
  glUniform1i(p.mainTex, kMainTexUnit);
  glUniform1i(p.detailMaskTex, kDetailMaskTexUnit);
  glUseProgram(0);
  return p;
}

}  // namespace

const std::vector<ProgramSource>& ProgramSources() {
  static const std::vector<ProgramSource> sources = [] {
    const std::string common = kFragmentCommon;
    const auto source = [&](ShaderKind kind, const char* name, const char* body) {
      return ProgramSource{kind, name, kVertex, common + body};
    };
    return std::vector<ProgramSource>{source(ShaderKind::Specular, "Specular", kSpecular),
                                      source(ShaderKind::Diffuse, "Diffuse", kDiffuse),
                                      source(ShaderKind::Unlit, "Unlit", kUnlit), source(ShaderKind::Kit, "Kit", kKit),
                                      source(ShaderKind::Soft, "Particles/Soft", kSoft)};
  }();
  return sources;
}

Programs::Programs() {
  // Stored by kind, so the order of the source list does not matter, but a kind's value must stay
  // below the array's 5 entries.
  for (const ProgramSource& source : ProgramSources()) programs_[static_cast<size_t>(source.kind)] = Make(source);
}

Programs::~Programs() {
  if (!HasContext()) return;
  // A kind that failed to build holds id 0, which glDeleteProgram ignores.
  for (const Program& p : programs_) glDeleteProgram(p.id);
}

}  // namespace engine::gl
