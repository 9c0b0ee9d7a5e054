#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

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
  for (int y = 0; y < surface.h; ++y) {
    std::memcpy(rgba.data() + rowBytes * static_cast<size_t>(y), src + static_cast<size_t>(surface.pitch) * static_cast<size_t>(y), rowBytes);
  }
  return rgba;
}

}  // namespace

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, std::string name)
    : width_(width), height_(height), pixels_(std::move(rgba)), name_(std::move(name)) {
  if (!SizeMatches(width_, height_, pixels_)) pixels_.assign(static_cast<size_t>(std::max(width_, 0)) * static_cast<size_t>(std::max(height_, 0)) * 4, 0);
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
  const std::optional<std::string> bytes = Resources::ReadFile(path, ResourceKind::Image);
  if (!bytes) return nullptr;
  SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
  if (!loaded) {
    Log::Warning("texture: cannot load ", path, ": ", IMG_GetError());
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log::Warning("texture: cannot convert ", path, ": ", SDL_GetError());
    return nullptr;
  }
  SDL_LockSurface(rgba);
  auto texture = std::make_shared<Texture>(rgba->w, rgba->h, CopyRows(*rgba), std::filesystem::path(path).stem().string());
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return texture;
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
  std::vector<uint8_t> painted = std::exchange(paint_, nullptr)();
  if (SizeMatches(width_, height_, painted)) {
    pixels_ = std::move(painted);
    return;
  }
  Log::Warning("texture ", name_, ": painted ", painted.size(), " bytes for ", width_, "x", height_);
  pixels_.assign(static_cast<size_t>(std::max(width_, 0)) * static_cast<size_t>(std::max(height_, 0)) * 4, 0);
}

Color Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  const uint8_t* p = pixels().data() + (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixels(std::vector<uint8_t> rgba) {
  if (!SizeMatches(width_, height_, rgba)) {
    Log::Warning("texture ", name_, ": pixel data of the wrong size ignored");
    return;
  }
  paint_ = nullptr;
  pixels_ = std::move(rgba);
  ++version_;
}

}  // namespace engine
