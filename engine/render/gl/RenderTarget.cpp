/*
 * Owns a framebuffer with colour and depth renderbuffers. Bind comes before drawing the scene and
 * BlitToWindow after it; Bind rebuilds the buffers when the size differs, and after one refusal it
 * keeps returning false.
 */
#include "engine/render/gl/RenderTarget.h"

#include "engine/core/Log.h"
#include "engine/render/gl/GpuResources.h"

namespace engine::gl {

RenderTarget::~RenderTarget() {
  if (HasContext()) Release();
}

// GL ignores the name 0, so this also works before anything was made; the zeroed names make the
// next Bind build again.
void RenderTarget::Release() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &color_);
  glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = color_ = depth_ = 0;
  width_ = height_ = 0;
}

bool RenderTarget::Bind(int width, int height) {
  if (failed_) return false;
  if (framebuffer_ && width == width_ && height == height_) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
  }
  Release();
  glGenFramebuffers(1, &framebuffer_);
  glGenRenderbuffers(1, &color_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Log::Warning("render scale: the offscreen target was refused; the scene draws at the screen's resolution");
    // The window's framebuffer is bound again so the caller can draw straight to it, and failed_
    // stops later calls from retrying.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Release();
    failed_ = true;
    return false;
  }
  width_ = width;
  height_ = height;
  return true;
}

void RenderTarget::BlitToWindow(int width, int height) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // A 960 × 540 target shown at 1920 × 1080 is doubled each way. Depth is not copied: GL allows
  // GL_LINEAR for colour alone.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine::gl
