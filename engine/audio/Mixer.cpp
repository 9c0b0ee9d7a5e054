#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>

#include "engine/core/Math.h"

namespace engine::mixer {
namespace {

constexpr int kFrequency = 44100;
constexpr Uint16 kFormat = AUDIO_S16SYS;
constexpr int kChannels = 2;
constexpr int kChunkSize = 1024;
constexpr int kMixChannels = 32;

// SDL numbers opened devices from 2 (1 is the legacy SDL_OpenAudio device) and keeps at most 16.
constexpr SDL_AudioDeviceID kFirstDeviceId = 2;
constexpr SDL_AudioDeviceID kLastDeviceId = 17;

struct Device {
  Mode mode = Mode::Closed;
  // The SDL device SDL_mixer opened for us (0: none known); SDL_mixer 2.6 keeps its number to itself.
  SDL_AudioDeviceID id = 0;
  float masterVolume = 1;
  uint64_t nextVoice = 1;
  // Which voice each channel was last given, so a voice never mistakes a newer sound for its own.
  std::array<uint64_t, kMixChannels> owners{};
};

Device& State() {
  static Device device;
  return device;
}

bool IsOpenDevice(SDL_AudioDeviceID id) { return SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED; }

// The device that is open now and was not in before (an unknown number reads as stopped).
SDL_AudioDeviceID NewlyOpened(const std::array<bool, kLastDeviceId + 1>& openBefore) {
  for (SDL_AudioDeviceID id = kFirstDeviceId; id <= kLastDeviceId; ++id) {
    if (!openBefore[id] && IsOpenDevice(id)) return id;
  }
  return 0;
}

int ToMixVolume(float volume) { return static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME + 0.5f); }

bool Open(Mode mode) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // No allowed changes: SDL converts to the card, and every chunk keeps the one format.
  // On failure the subsystem stays up: shutting it down waits about 0.1 s for SDL's device-watching
  // thread, on the start of every run of a machine without a sound card.
  std::array<bool, kLastDeviceId + 1> openBefore{};
  for (SDL_AudioDeviceID id = kFirstDeviceId; id <= kLastDeviceId; ++id) openBefore[id] = IsOpenDevice(id);
  if (Mix_OpenAudioDevice(kFrequency, kFormat, kChannels, kChunkSize, nullptr, 0) != 0) return false;
  Mix_AllocateChannels(kMixChannels);
  Device& d = State();
  d.id = NewlyOpened(openBefore);
  d.mode = mode;
  d.owners.fill(0);
  Mix_MasterVolume(ToMixVolume(d.masterVolume));
  return true;
}

bool Owns(int channel, uint64_t voice) {
  const Device& d = State();
  return d.mode == Mode::Playback && channel >= 0 && channel < kMixChannels && d.owners[static_cast<size_t>(channel)] == voice;
}

}  // namespace

Mode CurrentMode() { return State().mode; }

bool OpenPlayback() {
  if (State().mode == Mode::Playback) return true;
  Close();
  return Open(Mode::Playback);
}

bool EnsureDecoder() {
  if (State().mode != Mode::Closed) return true;
  // SDL's silent driver, even when a failed playback open left the subsystem up on another one.
  const char* driver = SDL_GetCurrentAudioDriver();
  if (driver && SDL_strcmp(driver, "dummy") != 0 && SDL_AudioInit("dummy") != 0) return false;
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const bool opened = Open(Mode::DecodeOnly);
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  return opened;
}

void Close() {
  Device& d = State();
  if (d.mode == Mode::Closed) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  d.mode = Mode::Closed;
  d.id = 0;
  d.owners.fill(0);
}

void SetPaused(bool paused) {
  if (State().mode != Mode::Playback) return;
  paused ? Mix_Pause(-1) : Mix_Resume(-1);
  // The device SDL_mixer opened, not the legacy one SDL_PauseAudio acts on: a paused device stops
  // calling the mixer, so a game in the background costs no mixing and no output.
  if (State().id != 0) SDL_PauseAudioDevice(State().id, paused ? 1 : 0);
}

double ChunkSeconds(const Mix_Chunk& chunk) {
  constexpr double bytesPerSecond = kFrequency * kChannels * 2.0;
  return chunk.alen / bytesPerSecond;
}

int Play(Mix_Chunk& chunk, bool loop, float volume, uint64_t voice) {
  Device& d = State();
  if (d.mode != Mode::Playback) return -1;
  const int channel = Mix_PlayChannel(-1, &chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= kMixChannels) return -1;
  d.owners[static_cast<size_t>(channel)] = voice;
  Mix_Volume(channel, ToMixVolume(volume));
  return channel;
}

bool IsPlaying(int channel, uint64_t voice) { return Owns(channel, voice) && Mix_Playing(channel) != 0; }

void SetVolume(int channel, uint64_t voice, float volume) {
  if (Owns(channel, voice)) Mix_Volume(channel, ToMixVolume(volume));
}

void Halt(int channel, uint64_t voice) {
  if (!Owns(channel, voice)) return;
  Mix_HaltChannel(channel);
  State().owners[static_cast<size_t>(channel)] = 0;
}

void SetMasterVolume(float volume) {
  Device& d = State();
  d.masterVolume = Clamp01(volume);
  if (d.mode != Mode::Closed) Mix_MasterVolume(ToMixVolume(d.masterVolume));
}

uint64_t NewVoice() { return State().nextVoice++; }

}  // namespace engine::mixer
