#include "engine/resources/Assets.h"

#include <map>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/ClipFile.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

template <class T>
std::map<std::string, std::shared_ptr<T>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<T>, std::less<>> cache;
  return cache;
}

// Looks a name up in the cache of its type, else resolves it and loads it with load(path).
template <class T, class LoadFn>
std::shared_ptr<T> Cached(std::string_view name, std::initializer_list<std::string_view> extensions, LoadFn load) {
  auto& cache = Cache<T>();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  const std::string path = Resources::ResolvePath(name, extensions);
  std::shared_ptr<T> loaded = path.empty() ? nullptr : load(path);
  cache.emplace(std::string(name), loaded);
  return loaded;
}

}  // namespace

std::shared_ptr<Texture> LoadTexture(std::string_view name) {
  return Cached<Texture>(name, {".png", ""}, [](const std::string& path) { return Texture::Load(path); });
}

std::shared_ptr<AudioClip> LoadAudioClip(std::string_view name) {
  // The generator writes Ogg Vorbis, and WAV where that is smaller: the usual file is found first.
  return Cached<AudioClip>(name, {".ogg", ".wav", ""}, [](const std::string& path) { return AudioClip::Load(path); });
}

std::shared_ptr<AnimationClip> LoadAnimationClipResource(std::string_view name) {
  return Cached<AnimationClip>(name, {".clip", ""},
                               [](const std::string& path) { return LoadAnimationClipFile(path); });
}

void ClearAssetCache() {
  Cache<Texture>().clear();
  Cache<AudioClip>().clear();
  Cache<AnimationClip>().clear();
}

}  // namespace engine
