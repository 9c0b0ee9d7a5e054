/*
 * Turns image files, raw bytes or a painting function into RGBA pixels held in memory. Files go
 * through SDL_image into tightly packed rows; without a GL context a PNG gives only its header
 * size at first, and its decoding is stored as a painting function. While paint_ is set the pixels
 * are still to be made, and the first pixels() call runs PaintNow. Whatever the source, the pixel
 * data is checked against width x height x 4 before it is kept.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// The sign test comes first, as a negative size cast to size_t would turn huge. A 2x3 image needs
// 24 bytes.
bool SizeMatches(int width, int height, const std::vector<uint8_t>& rgba) {
  return width > 0 && height > 0 && rgba.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}

std::shared_ptr<Texture> OnePixel(uint8_t r, uint8_t g, uint8_t b, uint8_t a, const char* name) {
  return std::make_shared<Texture>(1, 1, std::vector<uint8_t>{r, g, b, a}, name);
}

std::vector<uint8_t> CopyRows(const SDL_Surface& surface) {
  const size_t rowBytes = static_cast<size_t>(surface.w) * 4;
  std::vector<uint8_t> rgba(rowBytes * static_cast<size_t>(surface.h));
  const auto* src = static_cast<const uint8_t*>(surface.pixels);
  // Row by row, because SDL may pad rows: pitch can exceed the 4 bytes per pixel that the result
  // packs tightly.
  for (int y = 0; y < surface.h; ++y) {
    std::memcpy(rgba.data() + rowBytes * static_cast<size_t>(y), src + static_cast<size_t>(surface.pitch) * static_cast<size_t>(y), rowBytes);
  }
  return rgba;
}

struct Decoded {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // empty when the file could not be decoded
};

// Decodes an image file's bytes to RGBA rows; logs why not when it cannot.
Decoded Decode(const std::string& bytes, const std::string& path) {
  // The stream reads bytes in place, so they must outlive this call; the final 1 has SDL_image
  // close the stream, also on failure.
  SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!loaded) {
    Log::Warning("texture: cannot load ", path, ": ", IMG_GetError());
    return {};
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log::Warning("texture: cannot convert ", path, ": ", SDL_GetError());
    return {};
  }
  SDL_LockSurface(rgba);
  Decoded image{rgba->w, rgba->h, CopyRows(*rgba)};
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

// The width and height a PNG's header chunk (IHDR, always first) gives, without decoding it.
std::optional<std::pair<int, int>> PngSize(std::string_view bytes) {
  constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  // The signature fills bytes 0 to 7, then come the chunk length at 8, its type at 12, width at 16
  // and height at 20: hence at least 24 bytes.
  if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  const auto bigEndian = [&](size_t at) {
    uint32_t value = 0;
    // The cast stops a signed char from spreading its sign bit. Bytes 0, 0, 2, 128 give 2 * 256 +
    // 128 = 640.
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
  };
  // PNG allows up to 2^31 - 1; anything past what a GL texture takes is left to the decoder to refuse.
  constexpr uint32_t kLargest = 1 << 15;
  const uint32_t width = bigEndian(16), height = bigEndian(20);
  if (width == 0 || height == 0 || width > kLargest || height > kLargest) return std::nullopt;
  return std::pair{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, std::string name)
    : width_(width), height_(height), pixels_(std::move(rgba)), name_(std::move(name)) {
  if (!SizeMatches(width_, height_, pixels_)) pixels_.assign(static_cast<size_t>(std::max(width_, 0)) * static_cast<size_t>(std::max(height_, 0)) * 4, 0);
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
  std::optional<std::string> bytes = Resources::ReadFile(path, ResourceKind::Image);
  if (!bytes) return nullptr;
  std::string name = std::filesystem::path(path).stem().string();
  // A run that draws decodes now, during the load, so that a panel's first picture pays only the
  // upload; one that never draws decodes a PNG only if its pixels are asked for.
  if (const auto size = PngSize(*bytes); size && !gpuAvailable) {
    // std::function needs a copyable callable, and the shared pointer keeps its copies from
    // duplicating the file's bytes.
    auto file = std::make_shared<const std::string>(std::move(*bytes));
    return Painted(size->first, size->second, [file, path] { return Decode(*file, path).rgba; }, std::move(name));
  }
  // Reached without a GL context too, when PngSize finds no usable size in the header.
  Decoded image = Decode(*bytes, path);
  if (image.rgba.empty()) return nullptr;
  return std::make_shared<Texture>(image.width, image.height, std::move(image.rgba), std::move(name));
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba, std::string name) {
  if (!SizeMatches(width, height, rgba)) {
    Log::Warning("texture: ", width, "x", height, " needs ", std::max(width, 0) * std::max(height, 0) * 4,
                 " bytes, got ", rgba.size());
    return nullptr;
  }
  return std::make_shared<Texture>(width, height, std::move(rgba), std::move(name));
}

const std::shared_ptr<Texture>& Texture::White() {
  // Every caller gets the same object, so SetPixels on it would change it for all users.
  static const std::shared_ptr<Texture> white = OnePixel(255, 255, 255, 255, "White");
  return white;
}

const std::shared_ptr<Texture>& Texture::Transparent() {
  static const std::shared_ptr<Texture> clear = OnePixel(0, 0, 0, 0, "Transparent");
  return clear;
}

std::shared_ptr<Texture> Texture::Painted(int width, int height, std::function<std::vector<uint8_t>()> paint,
                                          std::string name) {
  auto texture = std::make_shared<Texture>(width, height, std::vector<uint8_t>{}, std::move(name));
  texture->pixels_.clear();  // the constructor's transparent fill, until the painting
  texture->paint_ = std::move(paint);
  return texture;
}

void Texture::PaintNow() const {
  // paint_ is emptied before the painter runs, so it runs at most once and what it captured is
  // released afterwards.
  std::vector<uint8_t> painted = std::exchange(paint_, nullptr)();
  if (SizeMatches(width_, height_, painted)) {
    pixels_ = std::move(painted);
    return;
  }
  Log::Warning("texture ", name_, ": painted ", painted.size(), " bytes for ", width_, "x", height_);
  pixels_.assign(static_cast<size_t>(std::max(width_, 0)) * static_cast<size_t>(std::max(height_, 0)) * 4, 0);
}

Color Texture::GetPixel(int x, int y) const {
  // Tested before pixels(), so a read outside the image doesn't trigger the painting.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  // At width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
  const uint8_t* p = pixels().data() + (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixels(std::vector<uint8_t> rgba) {
  if (!SizeMatches(width_, height_, rgba)) {
    Log::Warning("texture ", name_, ": pixel data of the wrong size ignored");
    return;
  }
  // A painter still pending would otherwise overwrite the new pixels on the next pixels() call.
  paint_ = nullptr;
  pixels_ = std::move(rgba);
  ++version_;
}

}  // namespace engine
