// Checks of the shipped data in assets/: team files, the textures they name, and the sounds.
// These catch a broken generator or a hand edit before the game meets the file.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::array<const char*, 8> kTeams = {"France", "England", "Spain", "Brazil",
                                           "Argentina", "Italy", "EEUU", "Germany"};

fs::path AssetPath(const std::string& relative) { return fs::path(BRENVOLT_SOURCE_ASSETS) / relative; }

std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t BigEndian32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}
uint32_t LittleEndian32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t LittleEndian16(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

// Expects an 8-bit RGBA PNG of the given size (signature and IHDR only).
void ExpectRgbaPng(const fs::path& path, uint32_t width, uint32_t height) {
  SCOPED_TRACE(path.string());
  const std::vector<uint8_t> b = ReadBytes(path);
  const std::array<uint8_t, 8> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  ASSERT_GE(b.size(), 33u);
  ASSERT_TRUE(std::equal(signature.begin(), signature.end(), b.begin()));
  ASSERT_EQ(std::string(b.begin() + 12, b.begin() + 16), "IHDR");
  EXPECT_EQ(BigEndian32(b, 16), width);
  EXPECT_EQ(BigEndian32(b, 20), height);
  EXPECT_EQ(b[24], 8) << "bit depth";
  EXPECT_EQ(b[25], 6) << "colour type RGBA";
}

// A decimal number taking the whole text, or NaN.
double ParseNumber(const char* text) {
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  return (end != text && *end == '\0') ? value : std::nan("");
}

class TeamFile : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    const fs::path path = AssetPath(std::string("Teams/") + GetParam() + ".xml");
    const pugi::xml_parse_result parsed =
        doc.load_file(path.c_str(), pugi::parse_default | pugi::parse_declaration);
    ASSERT_TRUE(parsed) << path << ": " << parsed.description();
    // The loader takes the second top-level node: the declaration must come first, then the team.
    ASSERT_EQ(doc.first_child().type(), pugi::node_declaration);
    team = doc.first_child().next_sibling();
    ASSERT_EQ(team.type(), pugi::node_element);
  }

  pugi::xml_document doc;
  pugi::xml_node team;
};

TEST_P(TeamFile, HasAtMostEightColoursInByteRange) {
  const pugi::xml_node colors = team.child("colors");
  ASSERT_TRUE(colors);
  int count = 0;
  for (const pugi::xml_node colour : colors.children()) {
    ASSERT_EQ(colour.type(), pugi::node_element);
    ++count;
    for (const char* channel : {"red", "green", "blue"}) {
      const pugi::xml_attribute attribute = colour.attribute(channel);
      ASSERT_TRUE(attribute) << "colour " << count << " lacks " << channel;
      const double value = ParseNumber(attribute.value());
      EXPECT_TRUE(value >= 0 && value <= 255) << "colour " << count << " " << channel << "=" << attribute.value();
    }
  }
  EXPECT_GE(count, 1);
  EXPECT_LE(count, 8);
}

TEST_P(TeamFile, HasKeeperAndFiveFieldPlayersWithEveryAttribute) {
  const pugi::xml_node players = team.child("players");
  ASSERT_TRUE(players);
  const std::set<std::string> roles = {"Striker", "Middler", "Defender"};
  std::set<std::string> names;
  int count = 0;
  for (const pugi::xml_node player : players.children()) {
    ASSERT_EQ(player.type(), pugi::node_element);
    SCOPED_TRACE("player entry " + std::to_string(count++));
    for (const char* attribute : {"name", "skin", "speed", "type"}) {
      ASSERT_TRUE(player.attribute(attribute)) << "missing " << attribute;
    }
    EXPECT_TRUE(names.insert(player.attribute("name").value()).second) << "duplicate name";
    const double speed = ParseNumber(player.attribute("speed").value());
    EXPECT_TRUE(speed >= 0.8 && speed <= 1.2) << "speed " << player.attribute("speed").value();
    EXPECT_TRUE(roles.count(player.attribute("type").value())) << "type " << player.attribute("type").value();
    const std::string skin = player.attribute("skin").value();
    EXPECT_TRUE(fs::is_regular_file(AssetPath("Textures/Numbers/" + skin + ".png"))) << "no number texture " << skin;
  }
  EXPECT_EQ(count, 6);
}

TEST_P(TeamFile, HasShield) { ExpectRgbaPng(AssetPath(std::string("Textures/Shields/") + GetParam() + ".png"), 128, 128); }

INSTANTIATE_TEST_SUITE_P(Assets, TeamFile, testing::ValuesIn(kTeams),
                         [](const testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

TEST(AssetsTextures, NumbersAndInterfaceArePngsWithAlpha) {
  for (int n = 1; n <= 23; ++n) ExpectRgbaPng(AssetPath("Textures/Numbers/" + std::to_string(n) + ".png"), 128, 128);
  for (const char* name :
       {"joystick_knob", "icon_pass", "icon_shoot", "icon_pause", "icon_play", "coin", "star", "lock", "trophy"}) {
    ExpectRgbaPng(AssetPath(std::string("Textures/UI/") + name + ".png"), 128, 128);
  }
  ExpectRgbaPng(AssetPath("Textures/UI/joystick_base.png"), 256, 256);
  ExpectRgbaPng(AssetPath("Icons/brenvolt.png"), 64, 64);
}

struct SoundCase {
  const char* name;
  double minSeconds, maxSeconds;
  bool loops;
};

// 16-bit samples of a mono 22050 Hz PCM WAV file; fails the test on any other layout.
std::vector<int16_t> ReadMonoPcm16(const fs::path& path) {
  const std::vector<uint8_t> b = ReadBytes(path);
  EXPECT_GE(b.size(), 44u);
  if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
    ADD_FAILURE() << "not a RIFF WAVE file";
    return {};
  }
  EXPECT_EQ(LittleEndian32(b, 4) + 8, b.size()) << "RIFF size";
  bool haveFormat = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    const std::string id(b.begin() + at, b.begin() + at + 4);
    const size_t size = LittleEndian32(b, at + 4);
    const size_t body = at + 8;
    if (body + size > b.size()) break;
    if (id == "fmt ") {
      EXPECT_EQ(LittleEndian16(b, body), 1) << "PCM";
      EXPECT_EQ(LittleEndian16(b, body + 2), 1) << "channels";
      EXPECT_EQ(LittleEndian32(b, body + 4), 22050u) << "sample rate";
      EXPECT_EQ(LittleEndian16(b, body + 14), 16) << "bits per sample";
      haveFormat = true;
    } else if (id == "data" && haveFormat) {
      std::vector<int16_t> out(size / 2);
      for (size_t i = 0; i < out.size(); ++i) out[i] = int16_t(LittleEndian16(b, body + 2 * i));
      return out;
    }
    at = body + size + (size & 1);
  }
  ADD_FAILURE() << "no fmt chunk followed by a data chunk";
  return {};
}

// The samples of a mono 22050 Hz Ogg Vorbis file as SDL_mixer decodes them, on its silent device
// opened in that same format so that nothing is resampled; fails the test on any other layout.
std::vector<int16_t> DecodeMonoVorbis(const fs::path& path) {
  const std::vector<uint8_t> b = ReadBytes(path);
  // The identification header opens the first page: after the 27-byte page header and its
  // segment table, 0x01 "vorbis", a version, the channels and the rate.
  const size_t id = b.size() > 27 ? 27 + size_t(b[26]) : b.size();
  if (b.size() < id + 16 || std::string(b.begin(), b.begin() + 4) != "OggS" ||
      std::string(b.begin() + long(id), b.begin() + long(id) + 7) != "\x01vorbis") {
    ADD_FAILURE() << "not an Ogg Vorbis file";
    return {};
  }
  EXPECT_EQ(b[id + 11], 1) << "channels";
  EXPECT_EQ(LittleEndian32(b, id + 12), 22050u) << "sample rate";
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024) != 0) {
    ADD_FAILURE() << "no silent audio device: " << SDL_GetError();
    return {};
  }
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);  // a device already open keeps its own format
  std::vector<int16_t> out;
  if (rate != 22050 || channels != 1 || format != AUDIO_S16SYS) {
    ADD_FAILURE() << "the audio device was open already, at " << rate << " Hz, " << channels << " channels";
  } else if (Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(b.data(), int(b.size())), 1)) {
    const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
    out.assign(samples, samples + chunk->alen / 2);
    Mix_FreeChunk(chunk);
  } else {
    ADD_FAILURE() << "SDL_mixer cannot decode it: " << Mix_GetError();
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  return out;
}

// A sound as the game hears it: its Ogg Vorbis file decoded, or its WAV file where the generator
// kept that (the shorter sounds, smaller as WAV). Exactly one of the two ships.
std::vector<int16_t> ShippedSound(const std::string& name) {
  const fs::path ogg = AssetPath("Sounds/" + name + ".ogg"), wav = AssetPath("Sounds/" + name + ".wav");
  EXPECT_NE(fs::exists(ogg), fs::exists(wav)) << name << ": one file, .ogg or .wav";
  SCOPED_TRACE(name);
  return fs::exists(ogg) ? DecodeMonoVorbis(ogg) : ReadMonoPcm16(wav);
}

class SoundFile : public testing::TestWithParam<SoundCase> {};

TEST_P(SoundFile, IsShortMonoSoundThatStartsAndEndsCleanly) {
  const SoundCase& c = GetParam();
  const std::vector<int16_t> s = ShippedSound(c.name);
  ASSERT_FALSE(s.empty());
  const double seconds = double(s.size()) / 22050.0;
  EXPECT_GE(seconds, c.minSeconds);
  EXPECT_LE(seconds, c.maxSeconds);

  int peak = 0, largestStep = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    peak = std::max(peak, std::abs(int(s[i])));
    if (i > 0) largestStep = std::max(largestStep, std::abs(int(s[i]) - int(s[i - 1])));
  }
  EXPECT_GE(peak, 32767 / 2) << "too quiet: levels are normalised";
  EXPECT_LT(peak, 32767) << "clipped";
  if (c.loops) {
    // Where the end joins the start the jump is no bigger than the sound's own steps.
    EXPECT_LE(std::abs(int(s.back()) - int(s.front())), largestStep);
  } else {
    // The codec spreads a sharp onset over its first window: the thump of a keeper's landing
    // decodes to a first sample of about -1,100 from the generator's 0. A sound without its fade
    // starts or ends far louder.
    EXPECT_LE(std::abs(int(s.front())), 2048) << "click at the start";
    EXPECT_LE(std::abs(int(s.back())), 100) << "click at the end";
  }
}

INSTANTIATE_TEST_SUITE_P(Assets, SoundFile,
                         testing::Values(SoundCase{"ball_kick", 0.1, 0.6, false}, SoundCase{"whistle", 0.6, 1.0, false},
                                         SoundCase{"final_whistle", 2.0, 3.0, false},
                                         SoundCase{"goal_cheer", 2.5, 3.5, false},
                                         SoundCase{"crowd_loop", 3.5, 4.5, true}, SoundCase{"click", 0.02, 0.2, false},
                                         SoundCase{"coin_tick", 0.05, 0.2, false},
                                         SoundCase{"skid", 0.3, 1.0, false}, SoundCase{"keeper_land", 0.2, 0.7, false},
                                         SoundCase{"win_music", 3.5, 4.5, false},
                                         SoundCase{"menu_music", 7.5, 8.5, true}),
                         [](const testing::TestParamInfo<SoundCase>& param) { return std::string(param.param.name); });

}  // namespace
