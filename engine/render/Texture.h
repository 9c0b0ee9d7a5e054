#pragma once
// RGBA8 images: loaded from PNG files or made by code. The pixels stay in memory (headless runs
// never upload); the renderer makes the GPU copy on first draw and refreshes it when the version moves.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

#include "engine/ui/UiTexture.h"

namespace engine {

class Texture : public UiTexture {
 public:
  /// A texture of width × height pixels, 4 bytes each (R, G, B, A), rows from the top; pixel data
  /// of the wrong size gives a transparent black image (FromPixels reports it instead).
  Texture(int width, int height, std::vector<uint8_t> rgba, std::string name = "");

  /// Loads an image file (PNG); null, with a log line, when it cannot be read. Named after the file's stem.
  /// Without a GL context a PNG is decoded when its pixels are first needed (its size comes from
  /// its header); a file that then fails to decode gives a transparent image, with a log line.
  static std::shared_ptr<Texture> Load(const std::string& path);
  /// A texture from RGBA pixels, rows from the top; null, with a log line, when the size does not match.
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t> rgba, std::string name = "");
  /// A texture whose pixels paint makes the first time anything needs them (a draw, pixels(),
  /// GetPixel): a run that draws nothing never pays for the painting. Pixels of the wrong size
  /// give a transparent black image, with a log line.
  static std::shared_ptr<Texture> Painted(int width, int height, std::function<std::vector<uint8_t>()> paint,
                                          std::string name = "");
  /// A shared 1×1 opaque white texture (the default of colour maps).
  static const std::shared_ptr<Texture>& White();
  /// A shared 1×1 fully transparent texture (the default of overlay maps such as "_DetailMaskTex").
  static const std::shared_ptr<Texture>& Transparent();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int width() const override { return width_; }
  int height() const override { return height_; }
  /// The pixels, rows from the top; valid until the next SetPixels.
  const std::vector<uint8_t>& pixels() const {
    if (paint_) PaintNow();
    return pixels_;
  }
  /// The colour at column x and row y (row 0 is the top); transparent black outside the image.
  Color GetPixel(int x, int y) const;
  /// Replaces the pixels (same size rule as the constructor) and marks the GPU copy stale.
  void SetPixels(std::vector<uint8_t> rgba);
  /// Bumped by every change to the pixels.
  uint32_t version() const { return version_; }

  /// The OpenGL texture name, uploading now if needed; needs the window's GL context to be current.
  /// Stored bottom row first, so uv (0, 0) is the image's bottom-left corner. Lives as long as this texture.
  unsigned GlTexture();
  /// For the GUI: the GL name while a renderer owns a GL context (uploading on first use), else 0.
  uint32_t glTextureId() const override;
  bool bottomRowFirst() const override { return true; }
  /// Set while the window's GL context exists; the renderer keeps it.
  static inline bool gpuAvailable = false;

  /// Renderer-owned GPU copy; opaque to everyone else.
  std::shared_ptr<void> gpu;

 private:
  void PaintNow() const;

  int width_;
  int height_;
  mutable std::vector<uint8_t> pixels_;
  mutable std::function<std::vector<uint8_t>()> paint_;  // until the pixels are first needed
  std::string name_;
  uint32_t version_ = 0;
};

}  // namespace engine
