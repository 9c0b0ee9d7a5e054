// Sound files found by clip name: Ogg Vorbis first, WAV where there is no Ogg file, lengths read
// from the files without a sound card and decoded with one, and bad files refused with a log line.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/resources/Assets.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

fs::path Shipped(const std::string& relative) { return fs::path(BRENVOLT_SOURCE_ASSETS) / relative; }

// SDL's silent driver as the playback device, so that clips are decoded as with a sound card.
void OpenSilentPlayback() {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  ASSERT_TRUE(mixer::OpenPlayback()) << SDL_GetError();
}

class AudioClipFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    assets_ = fs::path(testing::TempDir()) / ("brenvolt_sounds_" + test + "_" + std::to_string(getpid()));
    fs::remove_all(assets_);
    fs::create_directories(assets_ / "Sounds");
    Resources::SetRoot(assets_.string());
    ClearAssetCache();
    Log::SetCapture(50);
  }
  void TearDown() override {
    ClearAssetCache();
    mixer::Close();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    Resources::SetRoot("");
    Log::SetCapture(0);
    fs::remove_all(assets_);
  }

  fs::path assets_;
};

// Every clip the game ships, by the name the game asks for: a clip lasts the file's own length with
// a sound card or without (then nothing is decoded), and SDL_mixer decodes that length, to within
// one sample for a WAV and one Vorbis half block (1024 samples, which the built-in decoder leaves off the end) for an Ogg file.
TEST_F(AudioClipFilesTest, EveryShippedClipLoadsByNameWithTheLengthItDecodesTo) {
  Resources::SetRoot(BRENVOLT_SOURCE_ASSETS);
  int oggClips = 0;
  for (const auto& entry : fs::directory_iterator(Shipped("Sounds"))) {
    const std::string name = "Sounds/" + entry.path().stem().string();
    SCOPED_TRACE(name);
    ClearAssetCache();
    const std::shared_ptr<AudioClip> unheard = LoadAudioClip(name);
    ASSERT_NE(unheard, nullptr);
    EXPECT_EQ(unheard->chunk(), nullptr) << "decoded without a sound card";
    EXPECT_EQ(fs::path(unheard->name()).extension(), entry.path().extension());
    oggClips += entry.path().extension() == ".ogg";

    OpenSilentPlayback();
    const std::shared_ptr<AudioClip> heard = AudioClip::Load(unheard->name());
    mixer::Close();
    ASSERT_NE(heard, nullptr);
    ASSERT_NE(heard->chunk(), nullptr);
    EXPECT_EQ(heard->length(), unheard->length());
    const double decodedSlack = (entry.path().extension() == ".ogg" ? 1025.0 : 1.0) / 44100;
    EXPECT_NEAR(mixer::ChunkSeconds(*heard->chunk()), unheard->length(), decodedSlack);
    EXPECT_GT(unheard->length(), 0.02);
  }
  EXPECT_GE(oggClips, 9) << "the music and the longer effects ship as Ogg Vorbis";
  EXPECT_EQ(Log::Captured(), "");
}

TEST_F(AudioClipFilesTest, AWavFileIsFoundByNameAndAnOggFileBesideItIsTakenFirst) {
  WriteFile(assets_ / "Sounds" / "kick.wav", ReadAll(Shipped("Sounds/click.wav")));
  const std::shared_ptr<AudioClip> wav = LoadAudioClip("Sounds/kick");
  ASSERT_NE(wav, nullptr);
  EXPECT_EQ(fs::path(wav->name()).extension(), ".wav");
  EXPECT_NEAR(wav->length(), 0.06, 1e-3);

  WriteFile(assets_ / "Sounds" / "kick.ogg", ReadAll(Shipped("Sounds/whistle.ogg")));
  ClearAssetCache();
  const std::shared_ptr<AudioClip> ogg = LoadAudioClip("Sounds/kick");
  ASSERT_NE(ogg, nullptr);
  EXPECT_EQ(fs::path(ogg->name()).extension(), ".ogg");
  EXPECT_NEAR(ogg->length(), 0.8, 1e-3);
}

// A file that is not what its name says, or is cut short, is refused with a line naming it, with
// or without a sound card; a missing one is named too. The caller gets null and plays nothing.
TEST_F(AudioClipFilesTest, ABadOrMissingSoundIsNullWithALogLineNamingIt) {
  const std::string ogg = ReadAll(Shipped("Sounds/whistle.ogg"));
  ASSERT_GT(ogg.size(), 4000u);
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"noise", std::string(3000, '\x5a')},
      {"empty", ""},
      {"headers_only", ogg.substr(0, 200)},
      {"wav_named_ogg_cut", ReadAll(Shipped("Sounds/click.wav")).substr(0, 30)},
  };
  for (const bool withSoundCard : {false, true}) {
    if (withSoundCard) OpenSilentPlayback();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (withSoundCard ? " with a sound card" : " without"));
      WriteFile(assets_ / "Sounds" / (std::string(c.name) + ".ogg"), c.bytes);
      ClearAssetCache();
      Log::SetCapture(50);
      EXPECT_EQ(LoadAudioClip(std::string("Sounds/") + c.name), nullptr);
      EXPECT_NE(Log::Captured().find("audio: cannot load " + (assets_ / "Sounds" / c.name).string() + ".ogg"),
                std::string::npos)
          << Log::Captured();
    }
  }
  Log::SetCapture(50);
  EXPECT_EQ(LoadAudioClip("Sounds/none"), nullptr);
  EXPECT_NE(Log::Captured().find("no resource \"Sounds/none\""), std::string::npos) << Log::Captured();
}

// Cut short, an Ogg file has no last page to read its length from: it is decoded, with or without
// a sound card, and plays what it holds (or, where a decoder refuses it, is null with its line).
TEST_F(AudioClipFilesTest, AnOggFileCutShortPlaysWhatItHoldsWithOrWithoutASoundCard) {
  const std::string ogg = ReadAll(Shipped("Sounds/menu_music.ogg"));
  WriteFile(assets_ / "Sounds" / "cut.ogg", ogg.substr(0, ogg.size() / 2));
  const std::shared_ptr<AudioClip> unheard = LoadAudioClip("Sounds/cut");
  OpenSilentPlayback();
  const std::shared_ptr<AudioClip> heard = AudioClip::Load((assets_ / "Sounds" / "cut.ogg").string());
  ASSERT_EQ(unheard == nullptr, heard == nullptr);
  if (!heard) {
    EXPECT_NE(Log::Captured().find("audio: cannot load"), std::string::npos);
    return;
  }
  EXPECT_NEAR(unheard->length(), heard->length(), 1.0 / 44100);
  EXPECT_GT(heard->length(), 1.0);
  EXPECT_LT(heard->length(), 8.0 * 0.75);
}

}  // namespace
}  // namespace engine
