#pragma once
// What the GUI needs of a texture: its OpenGL name and its size. The renderer's textures provide
// it; headless textures answer 0 for the name and are never drawn.
#include <cstdint>

namespace engine {

class UiTexture {
 public:
  virtual ~UiTexture() = default;
  /// The OpenGL texture name; 0 when not uploaded (headless).
  virtual uint32_t glTextureId() const = 0;
  /// Size in pixels.
  virtual int width() const = 0;
  virtual int height() const = 0;
  /// True when the first row in memory is the image's bottom row (OpenGL's habit).
  virtual bool bottomRowFirst() const { return false; }
};

}  // namespace engine
