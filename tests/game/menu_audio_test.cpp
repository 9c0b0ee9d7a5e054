// Volumes, the settings panel, contact sounds and the texture scroller.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/game/MenuFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision.h"
#include "engine/render/Material.h"
#include "engine/render/RenderScale.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/menus/AudioPause.h"
#include "game/menus/MaterialSound.h"
#include "game/menus/Scroll.h"
#include "game/menus/Settings.h"
#include "game/shared/StoreKeys.h"
#include "game/shared/UiKit.h"

namespace {

using engine::Store;
using game_test::MenuTest;
namespace keys = game::keys;
namespace names = game::names;

// A silenced or missing volume is raised to full when a follower of its kind is enabled; a set
// one is kept. The store as each follower leaves it, per starting value.
TEST_F(MenuTest, VolumeFollowerRaisesAStoredZeroOrLessToOne) {
  struct Case {
    bool stored;
    float value;
    float after;
  };
  for (const Case c :
       {Case{false, 0, 1}, Case{true, 0, 1}, Case{true, -0.5f, 1}, Case{true, 0.4f, 0.4f}, Case{true, NAN, 1}}) {
    Store::Close();
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(Store::Open((folder / "store.db").string()));
    if (c.stored) Store::SetFloat(keys::Music, c.value);
    Load(names::kMainMenuScene);
    Step();
    EXPECT_FLOAT_EQ(Store::GetFloat(keys::Music), c.after) << "stored " << c.stored << " " << c.value;
    EXPECT_FLOAT_EQ(Component<engine::AudioSource>("MenuMusic").volume, c.after);
  }
}

// A volume that is not a number (a hand-edited store) reads as absent: the followers raise it to
// full and the settings sliders show their knobs at the end of the track.
TEST_F(MenuTest, VolumesThatAreNotANumberReadAsAbsent) {
  Store::SetFloat(keys::Music, NAN);
  Store::SetFloat(keys::Sound, NAN);
  Load(names::kMainMenuScene);
  Step();
  ASSERT_TRUE(Click("ON_Setting_Panel"));
  for (const char* key : {keys::Music, keys::Sound}) EXPECT_FLOAT_EQ(Store::GetFloat(key), 1) << key;
  EXPECT_FLOAT_EQ(Component<engine::Slider>("Slider_MUSIC").value(), 1);
  EXPECT_FLOAT_EQ(Component<engine::Slider>("Slider_SOUND").value(), 1);
  EXPECT_FLOAT_EQ(Component<engine::AudioSource>("MenuMusic").volume, 1);
}

// The slider at 0 silences the music within a frame; the next scene's follower turns it up again
// and the slider then shows 1.
TEST_F(MenuTest, MusicSliderSilencesAtOnceAndTheNextSceneRestoresFullVolume) {
  Load(names::kMainMenuScene);
  Step();
  ASSERT_TRUE(Click("ON_Setting_Panel"));
  auto& slider = Component<engine::Slider>("Slider_MUSIC");
  EXPECT_FLOAT_EQ(slider.value(), 1);
  slider.SetValue(0);
  EXPECT_FLOAT_EQ(Store::GetFloat(keys::Music), 0);
  Step();
  EXPECT_FLOAT_EQ(Component<engine::AudioSource>("MenuMusic").volume, 0);
  EXPECT_FLOAT_EQ(Component<engine::AudioSource>("interactivesound").volume, 1) << "the sound volume is its own";

  Load(names::kMainMenuScene);
  Step();
  ASSERT_TRUE(Click("ON_Setting_Panel"));
  EXPECT_FLOAT_EQ(Component<engine::Slider>("Slider_MUSIC").value(), 1);
}

// Each slider opens on its own stored volume, on every screen with a settings panel.
TEST_F(MenuTest, EachSliderOpensOnItsOwnVolume) {
  for (const auto& [scene, opener] : std::vector<std::pair<const char*, const char*>>{
           {names::kMainMenuScene, "ON_Setting_Panel"}, {names::kCareerModeScene, "Open_Setting_Panel"}}) {
    SCOPED_TRACE(scene);
    Store::SetFloat(keys::Music, 0.25f);
    Store::SetFloat(keys::Sound, 0.75f);
    Load(scene);
    Step();
    ASSERT_TRUE(Click(opener));
    EXPECT_FLOAT_EQ(Component<engine::Slider>("Slider_MUSIC").value(), 0.25f);
    EXPECT_FLOAT_EQ(Component<engine::Slider>("Slider_SOUND").value(), 0.75f);
  }
}

// A follower with both flags is left at the sound volume.
TEST_F(MenuTest, FollowerWithBothFlagsKeepsTheSoundVolume) {
  Store::SetFloat(keys::Music, 0.8f);
  Store::SetFloat(keys::Sound, 0.3f);
  engine::SceneManager::Register("BothFlags", [](engine::Scene& scene) {
    engine::GameObject& object = scene.CreateGameObject("Source");
    object.AddComponent<engine::AudioSource>();
    auto& follower = object.AddComponent<game::AudioPause>();
    follower.is_music = follower.is_sound = true;
  });
  Load("BothFlags");
  Step();
  EXPECT_FLOAT_EQ(Component<engine::AudioSource>("Source").volume, 0.3f);
}

// A follower reads the store again only when it has changed, yet a new volume is heard in the
// next frame, and a volume something else set on the source is put back.
TEST_F(MenuTest, FollowerTracksTheStoreAndPutsBackAVolumeSetElsewhere) {
  Store::SetFloat(keys::Music, 0.8f);
  engine::SceneManager::Register("MusicFollower", [](engine::Scene& scene) {
    engine::GameObject& object = scene.CreateGameObject("Source");
    object.AddComponent<engine::AudioSource>();
    object.AddComponent<game::AudioPause>().is_music = true;
  });
  Load("MusicFollower");
  Step();
  auto& source = Component<engine::AudioSource>("Source");
  EXPECT_FLOAT_EQ(source.volume, 0.8f);
  Store::SetFloat(keys::Music, 0.4f);
  Step();
  EXPECT_FLOAT_EQ(source.volume, 0.4f) << "a slider's change is heard at once";
  source.volume = 0.9f;
  Step();
  EXPECT_FLOAT_EQ(source.volume, 0.4f) << "the store's volume wins";
  Store::SetString(keys::Music, "loud");
  Step();
  EXPECT_FLOAT_EQ(source.volume, 0.0f) << "a volume of the wrong kind reads as silence";
}

// The difficulty buttons store the choice the match reads and light the chosen one only.
TEST_F(MenuTest, DifficultyChoiceIsStoredAndShown) {
  Load(names::kMainMenuScene);
  Step();
  ASSERT_TRUE(Click("ON_Setting_Panel"));
  EXPECT_EQ(Component<engine::Image>("Set_Difficulty Medium").color, game::uikit::kGreen) << "the match's default";
  for (const char* difficulty : {"Hard", "Easy"}) {
    ASSERT_TRUE(Click(std::string("Set_Difficulty ") + difficulty));
    EXPECT_EQ(Store::GetString(keys::LevelOfDifficulty), difficulty);
    for (const char* other : game::Settings::kDifficulties) {
      EXPECT_EQ(Component<engine::Image>(std::string("Set_Difficulty ") + other).color == game::uikit::kGreen,
                std::string(other) == difficulty)
          << other;
    }
  }
}

// The quality buttons store the choice, hand it to the renderer at once and light it; a start
// takes the stored one, and anything unknown draws balanced.
TEST_F(MenuTest, QualityChoiceIsStoredAppliedAndShown) {
  Load(names::kMainMenuScene);
  Step();
  ASSERT_TRUE(Click("ON_Setting_Panel"));
  EXPECT_EQ(Component<engine::Image>("Set_Quality balanced").color, game::uikit::kGreen) << "the default";
  EXPECT_FALSE(Store::HasKey(keys::RenderQuality)) << "nothing stored until the player chooses";
  for (const char* quality : {"sharp", "performance"}) {
    ASSERT_TRUE(Click(std::string("Set_Quality ") + quality));
    EXPECT_EQ(Store::GetString(keys::RenderQuality), quality);
    EXPECT_EQ(engine::QualityName(engine::RenderScale::quality), quality);
    for (const char* other : game::Settings::kQualities) {
      EXPECT_EQ(Component<engine::Image>(std::string("Set_Quality ") + other).color == game::uikit::kGreen,
                std::string(other) == quality)
          << other;
    }
  }
  engine::RenderScale::quality = engine::RenderQuality::Balanced;
  game::Settings::ApplyStoredQuality();
  EXPECT_EQ(engine::RenderScale::quality, engine::RenderQuality::Performance);
  Store::SetString(keys::RenderQuality, "ultra");
  game::Settings::ApplyStoredQuality();
  EXPECT_EQ(engine::RenderScale::quality, engine::RenderQuality::Balanced);
}

// The ball at exactly 2 units per second makes no sound; just above it does, from the start of
// the clip; anything else hitting the object is silent.
TEST_F(MenuTest, ContactSoundNeedsTheBallFasterThanTwo) {
  engine::SceneManager::Register("Post", [](engine::Scene& scene) {
    scene.CreateGameObject("Ball").SetTag(names::kBallTag);
    scene.CreateGameObject("Player").SetTag(names::kHomePlayerTag);
    engine::GameObject& post = scene.CreateGameObject("Post");
    auto& sound = post.AddComponent<game::MaterialSound>();
    sound.source = &post.AddComponent<engine::AudioSource>();
    sound.clip = engine::LoadAudioClip("Sounds/ball_kick");
  });
  Load("Post");
  Step();
  auto& sound = Component<game::MaterialSound>("Post");
  auto hit = [&](const char* by, float speed) {
    sound.source->Stop();
    engine::Collision collision;
    collision.gameObject = &Object(by);
    collision.relativeVelocity = {0, 0, -speed};
    sound.OnCollisionEnter(collision);
    return sound.source->isPlaying();
  };
  EXPECT_FALSE(hit("Ball", 2));
  EXPECT_TRUE(hit("Ball", std::nextafter(2.0f, 3.0f)));
  EXPECT_TRUE(hit("Ball", 9));
  EXPECT_FALSE(hit("Player", 9));
}

// Each frame shows the offset the frame before computed, moving by speed × frame time.
TEST_F(MenuTest, ScrollerShowsLastFramesOffset) {
  auto material = std::make_shared<engine::Material>();
  engine::SceneManager::Register("Clouds", [material](engine::Scene& scene) {
    auto& scroll = scene.CreateGameObject("Clouds").AddComponent<game::Scroll>();
    scroll._mat = material.get();
    scroll.speed = 0.6f;
  });
  Load("Clouds");
  Step();
  EXPECT_FLOAT_EQ(material->GetTextureOffset("_MainTex").x, 0);
  Step();
  EXPECT_NEAR(material->GetTextureOffset("_MainTex").x, -0.01f, 1e-6f);
  Step();
  EXPECT_NEAR(material->GetTextureOffset("_MainTex").x, -0.02f, 1e-6f);
}

}  // namespace
