#pragma once
// A sound, decoded once and shared by every source that plays it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct Mix_Chunk;

namespace engine {

class AudioClip {
 public:
  /// Decodes a WAV or Ogg Vorbis file; null (and one log line) when it cannot be read. With no sound
  /// card open, a PCM WAV or an Ogg Vorbis file is not decoded: its clip has the length the file's
  /// headers give and plays silently.
  static std::shared_ptr<AudioClip> Load(const std::string& path);
  /// A clip from interleaved 16-bit samples (generated sounds, tests). Its length comes from the
  /// samples; it is converted for the mixer only while a sound card is open.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::span<const int16_t> samples, int sampleRate,
                                                int channels);

  AudioClip(std::string name, Mix_Chunk* chunk, double seconds);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  ~AudioClip();

  const std::string& name() const { return name_; }
  /// Length in seconds.
  double length() const { return seconds_; }
  /// The decoded sound for the mixer; null when there was no device to decode it (it then plays silently).
  Mix_Chunk* chunk() const { return chunk_; }

 private:
  std::string name_;
  Mix_Chunk* chunk_;
  double seconds_;
};

}  // namespace engine
