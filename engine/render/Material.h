#pragma once
// A shader name and the named properties it reads: colours ("_Color", "_UnlitColor", "_SpecColor"),
// floats ("_Shininess"), textures ("_MainTex", "_DetailMaskTex") and texture offset and scale.
// Plain data: building and editing a material never touches the GPU.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

class Material {
 public:
  /// A material drawn with the named shader (see Shader.h; unknown names draw as "Specular").
  explicit Material(std::string shaderName = "Specular");

  // ---- Shader
  const std::string& shaderName() const { return shaderName_; }
  /// Switches the shader by name; properties are kept.
  void SetShader(std::string name);
  /// The shader actually used (the fallback for an unknown name).
  const ShaderInfo& shader() const { return *shader_; }

  // ---- Colours
  void SetColor(std::string_view property, Color value);
  /// The colour set under that name, or the fallback (transparent black) when none was set.
  Color GetColor(std::string_view property, Color fallback = Color::Clear()) const;
  /// "_Color", the main colour.
  Color color() const { return GetColor("_Color"); }
  void SetColor(Color value) { SetColor("_Color", value); }

  // ---- Floats
  void SetFloat(std::string_view property, float value);
  /// The float set under that name, or the fallback when none was set.
  float GetFloat(std::string_view property, float fallback = 0) const;

  // ---- Textures
  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
  /// The texture set under that name; null when none was set. Shared with the caller.
  std::shared_ptr<Texture> GetTexture(std::string_view property) const;
  /// "_MainTex", the main texture.
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
  /// Texture coordinates are uv × scale + offset; offset (0, 0) and scale (1, 1) by default.
  void SetTextureOffset(std::string_view property, Vector2 offset);
  Vector2 GetTextureOffset(std::string_view property) const;
  void SetTextureScale(std::string_view property, Vector2 scale);
  Vector2 GetTextureScale(std::string_view property) const;

  /// True when any property of that name (colour, float, texture or its placement) was set.
  bool HasProperty(std::string_view property) const;

  /// True when the two draw alike but for "_Color" and "_UnlitColor", the colours the renderer
  /// can carry per vertex: same shader, the same other properties set to the same values.
  bool DiffersOnlyInColors(const Material& other) const;

 private:
  struct Placement {
    Vector2 offset{0, 0};
    Vector2 scale{1, 1};
    bool operator==(const Placement&) const = default;
  };
  template <class T>
  using Table = std::vector<std::pair<std::string, T>>;
  /// The placement under that name, made with the defaults when there is none yet.
  Placement& PlacementOf(std::string_view property);

  std::string shaderName_;
  const ShaderInfo* shader_;
  Table<Color> colors_;
  Table<float> floats_;
  Table<std::shared_ptr<Texture>> textures_;
  Table<Placement> placements_;
};

}  // namespace engine
