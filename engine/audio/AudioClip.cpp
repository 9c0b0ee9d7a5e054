#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

// A PCM WAV file in memory, so generated sounds go through the same decoder as files.
std::vector<uint8_t> MakeWav(std::span<const int16_t> samples, int sampleRate, int channels) {
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  const auto rate = static_cast<uint32_t>(sampleRate);
  const auto chans = static_cast<uint32_t>(channels);
  std::vector<uint8_t> wav;
  wav.reserve(44 + dataBytes);
  PutTag(wav, "RIFF");
  PutLittleEndian(wav, 36 + dataBytes, 4);
  PutTag(wav, "WAVE");
  PutTag(wav, "fmt ");
  PutLittleEndian(wav, 16, 4);
  PutLittleEndian(wav, 1, 2);  // PCM
  PutLittleEndian(wav, chans, 2);
  PutLittleEndian(wav, rate, 4);
  PutLittleEndian(wav, rate * chans * 2, 4);
  PutLittleEndian(wav, chans * 2, 2);
  PutLittleEndian(wav, 16, 2);
  PutTag(wav, "data");
  PutLittleEndian(wav, dataBytes, 4);
  for (int16_t s : samples) PutLittleEndian(wav, static_cast<uint16_t>(s), 2);
  return wav;
}

}  // namespace

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk, double seconds)
    : name_(std::move(name)), chunk_(chunk), seconds_(seconds) {}

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  if (!mixer::EnsureDecoder()) {
    Log::Warning("audio: cannot load ", path, ": no audio decoder (", SDL_GetError(), ")");
    return nullptr;
  }
  const std::optional<std::string> bytes = Resources::ReadFile(path, ResourceKind::Sound);
  if (!bytes) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
  if (!chunk) {
    Log::Warning("audio: cannot load ", path, ": ", Mix_GetError());
    return nullptr;
  }
  return std::make_shared<AudioClip>(path, chunk, mixer::ChunkSeconds(*chunk));
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::span<const int16_t> samples, int sampleRate,
                                                  int channels) {
  if (sampleRate <= 0 || channels <= 0) {
    Log::Warning("audio: clip ", name, " has no valid sample format");
    return nullptr;
  }
  const double seconds = static_cast<double>(samples.size()) / channels / sampleRate;
  Mix_Chunk* chunk = nullptr;
  if (mixer::EnsureDecoder()) {
    std::vector<uint8_t> wav = MakeWav(samples, sampleRate, channels);
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  }
  return std::make_shared<AudioClip>(std::move(name), chunk, seconds);
}

}  // namespace engine
