/*
 * Looks a shader name up in a fixed table by linear search, falling back to a default entry.
 */
#include "engine/render/Shader.h"

#include <array>
#include <set>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// "Specular" has to stay first, as FindShader falls back to entry 0.
constexpr std::array<ShaderInfo, 8> kShaders{{
    {"Specular", ShaderKind::Specular, false},
    {"Diffuse", ShaderKind::Diffuse, false},
    {"Mobile/Diffuse", ShaderKind::Diffuse, false},
    {"Transparent/Diffuse", ShaderKind::Diffuse, true},
    {"Unlit", ShaderKind::Unlit, false},
    {"Unlit/Transparent", ShaderKind::Unlit, true},
    {"Kit", ShaderKind::Kit, false},
    {"Particles/Soft", ShaderKind::Soft, true},
}};

}  // namespace

const ShaderInfo& FindShader(std::string_view name) {
  for (const ShaderInfo& s : kShaders) {
    if (s.name == name) return s;
  }
  // Keeps the names already logged: insert reports true only for a new one.
  static std::set<std::string, std::less<>> reported;
  if (reported.insert(std::string(name)).second) Log::Warning("shader \"", name, "\" not found, using \"Specular\"");
  return kShaders[0];
}

}  // namespace engine
