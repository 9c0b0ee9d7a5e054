#pragma once
// An offscreen framebuffer the 3D scene is drawn into below the screen's resolution, then
// copied onto the window's framebuffer scaled up with linear filtering.
#include "engine/render/gl/Gl.h"

namespace engine::gl {

class RenderTarget {
 public:
  RenderTarget() = default;
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;
  ~RenderTarget();

  /// Binds it for drawing at width × height pixels, made again when the size changes. False,
  /// logged once, when the driver refuses it (the caller then draws to the window directly).
  bool Bind(int width, int height);
  /// Copies its colour onto the window's framebuffer of width × height, filtered, and leaves
  /// the window's framebuffer bound.
  void BlitToWindow(int width, int height) const;

 private:
  void Release();

  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool failed_ = false;
};

}  // namespace engine::gl
