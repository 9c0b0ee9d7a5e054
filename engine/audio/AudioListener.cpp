/*
 * Keeps the master volume and the mute flag apart, so unmuting brings back the last volume set;
 * either change goes to the mixer at once.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Math.h"

namespace engine {
namespace {
float g_volume = 1;
bool g_muted = false;

void Apply() { mixer::SetMasterVolume(g_muted ? 0.0f : g_volume); }
}

float AudioListener::volume() { return g_volume; }

void AudioListener::SetVolume(float volume) {
  g_volume = Clamp01(volume);
  Apply();
}

void AudioListener::SetMuted(bool muted) {
  g_muted = muted;
  Apply();
}

bool AudioListener::muted() { return g_muted; }

}  // namespace engine
