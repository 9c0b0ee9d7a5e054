/*
 * Checks when clips start, run out and stop on a source, what the scene records of them, how clips
 * are made or loaded, and what the audio system does with an output device. The fixture runs an
 * engine with a silent AudioSystem, so a clip ends when enough game time has been stepped through
 * RunFor. The clip tests need no engine and call AudioClip or the mixer directly. The system tests
 * pick the SDL driver through an environment variable, which has to be set before the AudioSystem
 * is built and is removed afterwards.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// A clip of the given length in seconds (a quiet tone, mono 8 kHz).
std::shared_ptr<AudioClip> Tone(double seconds) {
  // One channel at 8000 samples a second: Tone(0.5) holds 4000 samples, which FromSamples turns
  // back into 0.5 s.
  std::vector<int16_t> samples(static_cast<size_t>(seconds * 8000), 1000);
  return AudioClip::FromSamples("tone", samples, 8000, 1);
}

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The builder runs at every load of "AudioTest", so each load makes a new Speaker. Register
    // must come before Start, which looks the scene up by this name.
    SceneManager::Register("AudioTest", [](Scene& s) { s.CreateGameObject("Speaker"); });
    engine_.AddSystem(std::make_unique<AudioSystem>(AudioOutput::Silent));
    ASSERT_TRUE(engine_.Start("AudioTest"));
    source_ = &engine_.scene().Find("Speaker")->AddComponent<AudioSource>();
  }
  // The master volume is static and outlives the engine, so a test that changes it would otherwise
  // pass its value on to the next.
  void TearDown() override { AudioListener::SetVolume(1); }

  Engine engine_;
  // Points into the scene's Speaker object, which owns the component; it stays valid across a
  // scene load only if that object is kept.
  AudioSource* source_ = nullptr;
};

// The checks fall at 0.45 s and 0.55 s, 0.05 s either side of the clip's end, so that rounding to
// whole frames does not decide them.
TEST_F(AudioSourceTest, ClipPlaysForItsLengthInGameTime) {
  source_->clip = Tone(0.5);
  ASSERT_NEAR(source_->clip->length(), 0.5, 1e-6);
  source_->Play();
  EXPECT_TRUE(source_->isPlaying());
  engine_.RunFor(0.45);
  EXPECT_TRUE(source_->isPlaying());
  engine_.RunFor(0.1);
  EXPECT_FALSE(source_->isPlaying());
}

// Time played carries over the load: 0.2 + 0.2 s is still inside the clip, and 0.55 s is past it.
// Had the load restarted the count, only 0.35 s would have passed at the last check and the clip
// would still play.
TEST_F(AudioSourceTest, ClipOfAnObjectKeptAcrossALoadEndsInTheNewScene) {
  source_->gameObject().SetDontDestroyOnLoad();
  source_->clip = Tone(0.5);
  source_->Play();
  engine_.RunFor(0.2);
  ASSERT_TRUE(engine_.sceneManager().LoadSceneNow("AudioTest"));
  engine_.RunFor(0.2);
  EXPECT_TRUE(source_->isPlaying());
  engine_.RunFor(0.15);
  EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, PausedGameHoldsTheClip) {
  source_->clip = Tone(0.2);
  source_->Play();
  // At scale 0 the second that runs is five times the clip's length, yet none of it counts. Back
  // at scale 1, the next 0.25 s outlasts the 0.2 s clip.
  Time::timeScale = 0;
  engine_.RunFor(1);
  EXPECT_TRUE(source_->isPlaying());
  Time::timeScale = 1;
  engine_.RunFor(0.25);
  EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, LoopPlaysUntilStopped) {
  source_->clip = Tone(0.1);
  source_->loop = true;
  source_->Play();
  // Ten times the clip's length, so only looping can keep it playing.
  engine_.RunFor(1);
  EXPECT_TRUE(source_->isPlaying());
  source_->Stop();
  EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginning) {
  source_->clip = Tone(0.5);
  source_->Play();
  engine_.RunFor(0.4);
  // 0.8 s passes in all, more than the clip lasts, but just 0.4 s of it since the second Play.
  source_->Play();
  engine_.RunFor(0.4);
  EXPECT_TRUE(source_->isPlaying());
}

// After 0.2 s the 0.1 s shot is over and the 0.3 s one is not; after 0.4 s both are, while the 2 s
// main clip plays on.
TEST_F(AudioSourceTest, OneShotsOverlapAndLeaveTheMainClipAlone) {
  source_->clip = Tone(2);
  source_->Play();
  source_->PlayOneShot(Tone(0.1));
  source_->PlayOneShot(Tone(0.3));
  EXPECT_EQ(source_->playingOneShots(), 2);
  engine_.RunFor(0.2);
  EXPECT_EQ(source_->playingOneShots(), 1);
  engine_.RunFor(0.2);
  EXPECT_EQ(source_->playingOneShots(), 0);
  EXPECT_TRUE(source_->isPlaying());
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlays) {
  source_->Play();
  source_->PlayOneShot(nullptr);
  EXPECT_FALSE(source_->isPlaying());
  EXPECT_EQ(source_->playingOneShots(), 0);
}

TEST_F(AudioSourceTest, SwitchingTheObjectOffStopsItAndPlayOnAwakeRestartsIt) {
  source_->clip = Tone(5);
  // Set after the component was added, so the first start still needs Play; the flag takes effect
  // when the object is switched on again.
  source_->playOnAwake = true;
  source_->Play();
  source_->gameObject().SetActive(false);
  EXPECT_FALSE(source_->isPlaying());
  source_->gameObject().SetActive(true);
  EXPECT_TRUE(source_->isPlaying());
}

TEST_F(AudioSourceTest, TheSceneRecordsEveryClipStartedAndKeepsTheLatest) {
  source_->clip = AudioClip::FromSamples("Sounds/whistle.wav", std::vector<int16_t>(800, 0), 8000, 1);
  engine_.RunFor(0.5);
  source_->Play();
  source_->PlayOneShot(Tone(0.1));
  source_->PlayOneShot(nullptr);  // starts nothing
  // A reference to the scene's own list, so the checks after the loop below see the later starts
  // too.
  const auto& started = engine_.scene().Extension<AudioScene>().started();
  ASSERT_EQ(started.size(), 2u);
  // The record drops the folder and extension: "Sounds/whistle.wav" becomes "whistle".
  EXPECT_EQ(started[0].clip, "whistle");
  EXPECT_EQ(started[0].object, "Speaker");
  EXPECT_NEAR(started[0].seconds, 0.5, 1e-6);
  EXPECT_EQ(started[1].clip, "tone");

  // Two starts are already recorded, so this many more pushes both out; a "tone" at the front
  // shows that the whistle, the oldest, has gone.
  for (size_t i = 0; i < AudioScene::kKeptStarts; ++i) source_->PlayOneShot(Tone(0.01));
  EXPECT_EQ(started.size(), AudioScene::kKeptStarts);
  EXPECT_EQ(started.front().clip, "tone");
}

TEST_F(AudioSourceTest, MasterVolumeIsClamped) {
  struct Case { float set; float read; };
  // Values outside 0 to 1 are pulled to the nearer end: -1 reads back as 0 and 3 as 1.
  for (const Case c : {Case{0.25f, 0.25f}, Case{-1, 0}, Case{3, 1}, Case{1, 1}}) {
    AudioListener::SetVolume(c.set);
    EXPECT_FLOAT_EQ(AudioListener::volume(), c.read) << c.set;
  }
}

TEST(AudioClipTest, MissingFileGivesNullAndALogLine) {
  Log::SetCapture(10);
  EXPECT_EQ(AudioClip::Load("/nonexistent/kick.wav"), nullptr);
  EXPECT_NE(Log::Captured().find("/nonexistent/kick.wav"), std::string::npos);
  Log::SetCapture(0);
}

TEST(AudioClipTest, WavFileLoadsWithItsLength) {
  // 0.25 s of 22.05 kHz mono silence, written as a PCM WAV file.
  const std::string path = ::testing::TempDir() + "audio_clip_test.wav";
  // Integer division gives 5512 frames, 11024 bytes of 16-bit samples, which is 0.24998 s and well
  // within the tolerance below.
  const uint32_t rate = 22050, frames = rate / 4, dataBytes = frames * 2;
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  // Writes the low byte first, as WAV requires, whatever the byte order of the machine.
  const auto put = [&](uint32_t v, int bytes) { for (int i = 0; i < bytes; ++i) std::fputc(static_cast<int>((v >> (8 * i)) & 0xff), f); };
  // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk and 8 of the
  // data chunk's header make 36, plus the samples.
  std::fputs("RIFF", f); put(36 + dataBytes, 4); std::fputs("WAVEfmt ", f);
  // Format chunk of 16 bytes: PCM, one channel, sample rate, bytes a second, 2 bytes a frame, 16
  // bits a sample.
  put(16, 4); put(1, 2); put(1, 2); put(rate, 4); put(rate * 2, 4); put(2, 2); put(16, 2);
  std::fputs("data", f); put(dataBytes, 4);
  for (uint32_t i = 0; i < frames; ++i) put(0, 2);
  std::fclose(f);

  auto clip = AudioClip::Load(path);
  ASSERT_NE(clip, nullptr);
  EXPECT_NEAR(clip->length(), 0.25, 0.001);
  std::remove(path.c_str());
}

// The mixer is built with its own decoders only: the game's sounds are WAV and Ogg Vorbis.
TEST(AudioClipTest, TheMixerDecodesWavAndOggVorbis) {
  ASSERT_TRUE(mixer::EnsureDecoder()) << SDL_GetError();
  EXPECT_TRUE(Mix_HasChunkDecoder("WAVE"));
  // Ogg Vorbis chunks go through the music decoder, which SDL_mixer readies on first use.
  EXPECT_EQ(Mix_Init(MIX_INIT_OGG), MIX_INIT_OGG) << Mix_GetError();
  EXPECT_TRUE(Mix_HasChunkDecoder("OGG"));
  Mix_Quit();
  mixer::Close();
}

TEST(AudioClipTest, BadSampleFormatGivesNull) {
  const std::vector<int16_t> samples(100, 0);
  // With no rate, or no channels, a sample count cannot be turned into a length.
  EXPECT_EQ(AudioClip::FromSamples("bad", samples, 0, 1), nullptr);
  EXPECT_EQ(AudioClip::FromSamples("bad", samples, 8000, 0), nullptr);
}

TEST(AudioSystemTest, UnopenableDeviceFallsBackToSilentWithOneLogLine) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Log::SetCapture(10);
  {
    // The engine ends with this block, so the audio system is gone before the driver variable is
    // removed.
    Engine e;
    auto& audio = e.AddSystem(std::make_unique<AudioSystem>(AudioOutput::Device));
    EXPECT_EQ(audio.output(), AudioOutput::Silent);
  }
  EXPECT_NE(Log::Captured().find("playing silently"), std::string::npos);
  Log::SetCapture(0);
  unsetenv("SDL_AUDIODRIVER");
}

// The SDL audio devices open now and running (not paused).
int RunningDevices() {
  int running = 0;
  // An id with no open device reports SDL_AUDIO_STOPPED and adds 0.
  for (SDL_AudioDeviceID id = 1; id <= 17; ++id) running += SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING;
  return running;
}

// In the background nothing runs: neither the channels (the music is a looping one) nor the
// device the mixer opened, which would go on mixing silence.
TEST(AudioSystemTest, TheBackgroundPausesTheChannelsAndTheDeviceTheGameOpened) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    Engine e;
    auto& audio = e.AddSystem(std::make_unique<AudioSystem>(AudioOutput::Device));
    ASSERT_EQ(audio.output(), AudioOutput::Device);
    SceneManager::Register("AudioTest", [](Scene& s) { s.CreateGameObject("Speaker"); });
    ASSERT_TRUE(e.Start("AudioTest"));
    auto& music = e.scene().Find("Speaker")->AddComponent<AudioSource>();
    music.clip = Tone(2);
    // Looping keeps the channel busy, so the counts below change only through pausing.
    music.loop = true;
    music.Play();
    e.Step();
    // Channel -1 asks SDL_mixer about all channels at once, and the answer is a count.
    ASSERT_EQ(Mix_Playing(-1), 1);
    ASSERT_EQ(RunningDevices(), 1);

    audio.ApplicationPaused(true);
    EXPECT_EQ(Mix_Paused(-1), 1);
    EXPECT_EQ(RunningDevices(), 0);

    audio.ApplicationPaused(false);
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_EQ(RunningDevices(), 1);
  }
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace engine
