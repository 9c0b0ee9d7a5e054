#pragma once
// The one SDL_mixer device of the process, shared by clips (decoding) and sources (playback).
// Internal to engine/audio: game code talks to AudioSource, AudioClip and AudioListener.
//
// The device always runs one fixed format (44.1 kHz, 16-bit, stereo), so a clip decoded while the
// device was only a decoder plays unchanged once the real device is open.
#include <cstdint>

struct Mix_Chunk;

namespace engine::mixer {

enum class Mode { Closed, DecodeOnly, Playback };

/// What the device is doing now.
Mode CurrentMode();
/// Opens the sound card for playback (closing a decode-only device first). False when it cannot
/// open; the SDL error is then in SDL_GetError().
bool OpenPlayback();
/// Makes sure clips can be decoded: opens SDL's silent driver when no device is open. False when even that fails.
bool EnsureDecoder();
/// Stops every channel and closes the device.
void Close();
/// Holds (true) or lets go on (false) every channel and the device SDL_mixer opened, keeping positions.
void SetPaused(bool paused);
/// Seconds of sound in a chunk decoded in the device format.
double ChunkSeconds(const Mix_Chunk& chunk);

/// Starts a chunk on a free channel for a voice; -1 when nothing plays aloud (no playback device,
/// or every channel busy).
int Play(Mix_Chunk& chunk, bool loop, float volume, uint64_t voice);
/// True while the channel still plays that voice's sound.
bool IsPlaying(int channel, uint64_t voice);
/// Volume 0..1 of the channel, if it still belongs to the voice.
void SetVolume(int channel, uint64_t voice, float volume);
/// Stops the channel, if it still belongs to the voice.
void Halt(int channel, uint64_t voice);
/// Master volume 0..1 over every channel; kept and applied again whenever the device opens.
void SetMasterVolume(float volume);
/// A fresh voice identity (never 0).
uint64_t NewVoice();

}  // namespace engine::mixer
