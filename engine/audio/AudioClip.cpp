#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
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

uint64_t LittleEndian(std::string_view bytes, size_t at, int count) {
  uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Seconds of sound in a PCM WAV file, from its header; nothing for another format or a damaged file.
std::optional<double> WavSeconds(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  uint64_t bytesPerFrame = 0, rate = 0;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    const uint64_t size = LittleEndian(bytes, at + 4, 4);
    if (id == "fmt " && size >= 16 && at + 24 <= bytes.size()) {
      if (LittleEndian(bytes, at + 8, 2) != 1) return std::nullopt;  // compressed: the decoder knows
      rate = LittleEndian(bytes, at + 12, 4);
      bytesPerFrame = LittleEndian(bytes, at + 20, 2);
    }
    if (id == "data") {
      if (rate == 0 || bytesPerFrame == 0) return std::nullopt;
      const uint64_t length = std::min<uint64_t>(size, bytes.size() - (at + 8));
      return static_cast<double>(length / bytesPerFrame) / rate;
    }
    at += 8 + static_cast<size_t>(size) + (size & 1);
  }
  return std::nullopt;
}

// An Ogg page: a 27-byte header whose last byte counts the segment sizes that follow it.
constexpr size_t kOggPageHeader = 27;
constexpr size_t kOggLargestPage = kOggPageHeader + 255 + 255 * 255;

// The size of the Ogg page at `at`, header and body; 0 when it does not fit in the bytes.
size_t OggPageSize(std::string_view bytes, size_t at) {
  if (at + kOggPageHeader > bytes.size() || bytes.substr(at, 4) != "OggS") return 0;
  const size_t segments = static_cast<unsigned char>(bytes[at + 26]);
  if (at + kOggPageHeader + segments > bytes.size()) return 0;
  size_t body = 0;
  for (size_t i = 0; i < segments; ++i) body += static_cast<unsigned char>(bytes[at + kOggPageHeader + i]);
  const size_t size = kOggPageHeader + segments + body;
  return at + size <= bytes.size() ? size : 0;
}

// Seconds of sound in an Ogg Vorbis file, from the sample rate on its first page and the samples
// decoded by the end of its last: nothing for another format, a file that does not end on a whole
// last page of the same stream, or several streams one after the other.
std::optional<double> OggVorbisSeconds(std::string_view bytes) {
  const size_t firstPage = OggPageSize(bytes, 0);
  const size_t identification = firstPage == 0 ? 0 : kOggPageHeader + static_cast<unsigned char>(bytes[26]);
  if (firstPage < identification + 16 || bytes.substr(identification, 7) != std::string_view("\x01vorbis", 7)) {
    return std::nullopt;
  }
  const uint64_t rate = LittleEndian(bytes, identification + 12, 4);
  const uint64_t serial = LittleEndian(bytes, 14, 4);
  if (rate == 0) return std::nullopt;
  // The capture pattern may also turn up inside compressed data: the last page is the one that
  // ends exactly where the file does.
  const size_t earliest = bytes.size() > kOggLargestPage ? bytes.size() - kOggLargestPage : 0;
  for (size_t at = bytes.rfind("OggS"); at != std::string_view::npos && at >= earliest;
       at = at == 0 ? std::string_view::npos : bytes.rfind("OggS", at - 1)) {
    if (at + OggPageSize(bytes, at) != bytes.size()) continue;
    constexpr unsigned char kEndOfStream = 4;
    const uint64_t granule = LittleEndian(bytes, at + 6, 8);
    const bool ends = (static_cast<unsigned char>(bytes[at + 5]) & kEndOfStream) != 0;
    if (!ends || LittleEndian(bytes, at + 14, 4) != serial || granule >> 63 != 0) return std::nullopt;
    return static_cast<double>(granule) / static_cast<double>(rate);
  }
  return std::nullopt;
}

// The mixer is asked not to close the memory it reads: some of its refusals (an unknown format, a
// stream its decoder gives up on) return without closing it.
Mix_Chunk* DecodeChunk(const void* data, size_t size) {
  SDL_RWops* source = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (!source) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 0);
  SDL_RWclose(source);
  return chunk;
}

// Seconds of sound from a WAV or Ogg Vorbis file's own figures, without decoding it.
std::optional<double> HeaderSeconds(std::string_view bytes) {
  if (std::optional<double> seconds = WavSeconds(bytes)) return seconds;
  return OggVorbisSeconds(bytes);
}

}  // namespace

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk, double seconds)
    : name_(std::move(name)), chunk_(chunk), seconds_(seconds) {}

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  const std::optional<std::string> bytes = Resources::ReadFile(path, ResourceKind::Sound);
  if (!bytes) return nullptr;
  // Without a sound card nothing is heard and play needs only each clip's length, which the file's
  // own figures give: decoding and converting every sound was most of a headless start.
  if (mixer::CurrentMode() != mixer::Mode::Playback) {
    if (const std::optional<double> seconds = HeaderSeconds(*bytes)) return std::make_shared<AudioClip>(path, nullptr, *seconds);
  }
  if (!mixer::EnsureDecoder()) {
    Log::Warning("audio: cannot load ", path, ": no audio decoder (", SDL_GetError(), ")");
    return nullptr;
  }
  Mix_Chunk* chunk = DecodeChunk(bytes->data(), bytes->size());
  if (!chunk) {
    Log::Warning("audio: cannot load ", path, ": ", Mix_GetError());
    return nullptr;
  }
  // The file's own length, heard or not, so that a clip lasts as long with a sound card as without:
  // the Ogg decoder the mixer is built with may leave off the stream's last half block.
  return std::make_shared<AudioClip>(path, chunk, HeaderSeconds(*bytes).value_or(mixer::ChunkSeconds(*chunk)));
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::span<const int16_t> samples, int sampleRate,
                                                  int channels) {
  if (sampleRate <= 0 || channels <= 0) {
    Log::Warning("audio: clip ", name, " has no valid sample format");
    return nullptr;
  }
  const double seconds = static_cast<double>(samples.size()) / channels / sampleRate;
  Mix_Chunk* chunk = nullptr;
  if (mixer::CurrentMode() == mixer::Mode::Playback) {
    std::vector<uint8_t> wav = MakeWav(samples, sampleRate, channels);
    chunk = DecodeChunk(wav.data(), wav.size());
  }
  return std::make_shared<AudioClip>(std::move(name), chunk, seconds);
}

}  // namespace engine
