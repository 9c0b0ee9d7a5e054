#pragma once
// The shaders materials can name. Each name maps to one of a few GPU programs and a blend mode:
//   "Specular"             Blinn-Phong: _Color × _MainTex lit, plus _SpecColor highlights (_Shininess)
//   "Diffuse"              Lambert: _Color × _MainTex lit
//   "Mobile/Diffuse"       the same
//   "Transparent/Diffuse"  the same, alpha-blended
//   "Unlit"                _Color × _MainTex, no lighting (lines, sky)
//   "Unlit/Transparent"    the same, alpha-blended (sprites)
//   "Kit"                  players' kits: _Color lit, _DetailMaskTex (the shirt number) laid over
//                          by its alpha, _UnlitColor added as a faint unlit tint
//   "Particles/Soft"       vertex colour × a soft round spot, alpha-blended (particles, blob shadows)
#include <cstdint>
#include <string_view>

namespace engine {

enum class ShaderKind : uint8_t { Specular, Diffuse, Unlit, Kit, Soft };

struct ShaderInfo {
  std::string_view name;
  ShaderKind kind;
  /// Drawn after opaque objects, back to front, blended, without writing depth.
  bool transparent;
};

/// The shader of that name; an unknown name gives "Specular", with one log line per unknown name.
/// The result lives for the whole run.
const ShaderInfo& FindShader(std::string_view name);

}  // namespace engine
