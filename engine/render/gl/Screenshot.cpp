/*
 * Reads the window's back buffer through OpenGL, flips it into a second, opaque copy and has
 * SDL_image write that as a PNG. It needs a current GL context and has to run after drawing but
 * before the buffer swap, which leaves the back buffer's content undefined.
 */
#include "engine/render/gl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/gl/Gl.h"

namespace engine::gl {

bool SaveBackBuffer(const std::string& path, int width, int height) {
  if (width <= 0 || height <= 0) return false;
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> pixels(rowBytes * static_cast<size_t>(height));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  // Rules out row padding: under an alignment of 8, a width of 3 would take 16 bytes a row instead
  // of 12 and overrun the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL reads bottom row first; images store the top row first.
  std::vector<uint8_t> rows(pixels.size());
  for (int y = 0; y < height; ++y) {
    // With height 3, image row 0 comes from GL row 2 and image row 2 from GL row 0.
    std::memcpy(rows.data() + rowBytes * static_cast<size_t>(y), pixels.data() + rowBytes * static_cast<size_t>(height - 1 - y), rowBytes);
  }
  // The picture is opaque whatever alpha the clear colour or blending left behind.
  for (size_t i = 3; i < rows.size(); i += 4) rows[i] = 255;
  // The surface borrows the memory of rows instead of copying it, so rows has to outlive the
  // surface.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), width, height, 32, static_cast<int>(rowBytes), SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error("screenshot: ", SDL_GetError());
    return false;
  }
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!ok) {
    Log::Error("screenshot: cannot write ", path, ": ", IMG_GetError());
    return false;
  }
  Log::Info("screenshot written to ", path);
  return true;
}

}  // namespace engine::gl
