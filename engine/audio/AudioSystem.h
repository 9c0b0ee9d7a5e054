#pragma once
// Opens the sound card for a windowed run. Headless runs, and runs whose card cannot be opened,
// use the silent output: sources keep the same state, nothing is heard.
#include "engine/core/Engine.h"

namespace engine {

enum class AudioOutput { Device, Silent };

class AudioSystem : public EngineSystem {
 public:
  /// Opens the asked output; a device that cannot open falls back to Silent with one log line.
  explicit AudioSystem(AudioOutput wanted);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  /// The output in use.
  AudioOutput output() const { return output_; }
  /// Makes sure the new scene's sources are advanced each frame.
  void SceneLoaded(Scene& scene) override;
  /// Nothing is heard while the app is in the background.
  void ApplicationPaused(bool paused) override;
  /// True while the output is held for the background.
  bool paused() const { return paused_; }

 private:
  AudioOutput output_ = AudioOutput::Silent;
  bool paused_ = false;
};

}  // namespace engine
