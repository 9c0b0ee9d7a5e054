#include "engine/audio/AudioListener.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Math.h"

namespace engine {
namespace {
float g_volume = 1;
}

float AudioListener::volume() { return g_volume; }

void AudioListener::SetVolume(float volume) {
  g_volume = Clamp01(volume);
  mixer::SetMasterVolume(g_volume);
}

}  // namespace engine
