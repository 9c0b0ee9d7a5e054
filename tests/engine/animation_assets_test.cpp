// The generated clips of the players and keepers: every file loads, holds the events the game
// places on it, and its poses point the right way (y up, x right, z forward, left is -x).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "engine/animation/ClipFile.h"
#include "tests/engine/AnimationTestRig.h"

using namespace engine;

namespace {

// Points into the source tree's assets, so the tests read the clips as they are kept there.
const std::filesystem::path kFolder = std::filesystem::path(BRENVOLT_SOURCE_ASSETS) / "Animations";

// Takes the bare clip name and adds the extension. The result can be empty, so callers test it
// before use.
std::shared_ptr<AnimationClip> Load(const std::string& name) {
  return LoadAnimationClipFile((kFolder / (name + ".clip")).string());
}

// The name inside a clip must equal its file's stem, "gk_save" for gk_save.clip, because Posed
// loads a clip by file name and then plays it under that same name.
TEST(AnimationAssets, EveryClipFileLoadsUnderItsOwnName) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kFolder)) {
    if (entry.path().extension() != ".clip") continue;
    ++files;
    auto clip = LoadAnimationClipFile(entry.path().string());
    ASSERT_TRUE(clip) << entry.path();
    EXPECT_EQ(clip->name, entry.path().stem().string());
    EXPECT_FALSE(clip->tracks.empty()) << clip->name;
  }
  // Without this, a folder holding no clips would pass, as the loop would have checked nothing.
  EXPECT_GT(files, 0);
}

struct Needed {
  const char* clip;
  WrapMode wrap;
  float eventTime;  // the latest event the game adds to it, 0 for none
};

// The table is the list of clips that must exist: a missing one stops the test at its name, while
// a wrong wrap mode or length is reported and the loop goes on.
TEST(AnimationAssets, TheGamesClipsExistWithRoomForTheirEvents) {
  const Needed needed[] = {
      {"rest", WrapMode::Loop, 0}, {"tired", WrapMode::Loop, 0}, {"walk", WrapMode::Loop, 0},
      {"running", WrapMode::Loop, 0}, {"runtired", WrapMode::Loop, 0}, {"retroceder_bucle", WrapMode::Loop, 0},
      {"alert", WrapMode::Loop, 0}, {"win", WrapMode::Loop, 0}, {"lose", WrapMode::Loop, 0},
      {"pass", WrapMode::Once, 0.5f}, {"shoot", WrapMode::Once, 0.4f}, {"shoot2", WrapMode::Once, 1.3f},
      {"tackle", WrapMode::Once, 0.5f}, {"start-run", WrapMode::Once, 0}, {"arranque_balon", WrapMode::Once, 0},
      {"change-direction", WrapMode::Once, 0}, {"gk_guard_rest", WrapMode::Loop, 0},
      {"gk_save", WrapMode::Once, 0}, {"gk_save_down", WrapMode::Once, 0}, {"gk_save_up", WrapMode::Once, 0},
      {"gk_raise_ball", WrapMode::Once, 0}, {"gk_throw_up", WrapMode::Once, 0},
      {"gk_clear_left_up", WrapMode::Once, 0.6f}, {"gk_clear_right_up", WrapMode::Once, 0.6f},
      {"gk_clear_left_down", WrapMode::Once, 0.6f}, {"gk_clear_right_down", WrapMode::Once, 0.6f}};
  for (const Needed& n : needed) {
    auto clip = Load(n.clip);
    ASSERT_TRUE(clip) << n.clip;
    EXPECT_EQ(clip->wrapMode, n.wrap) << n.clip;
    // An event placed past the clip's end would have no moment to fire at: shoot2 must last at
    // least 1.3 s for its event. Entries with 0 ask nothing of the length.
    EXPECT_GE(clip->length, n.eventTime) << n.clip;
    EXPECT_TRUE(clip->events.empty()) << n.clip << ": the game adds its own events";
  }
}

// A rig posed by one clip at one clip time.
struct Posed : animation_test::Rig {
  // The base Rig has already built the skeleton and switched automatic playing off, so the pose
  // comes from this one clip. If the file doesn't load, the rig stays unposed and without the
  // clip, which the caller detects through GetClip.
  Posed(const std::string& clip, float time) {
    auto loaded = Load(clip);
    if (!loaded) return;
    animation.AddClip(loaded);
    animation.Play(clip);
    // Set after Play, so that the chosen time is the last one given before the Step.
    animation[clip]->time = time;
    // With no speed the Step poses the bones at exactly the chosen time, not one frame later.
    animation[clip]->speed = 0;
    engine.Step();
  }
  // The model is never moved from where it was created, so fixed limits on x, y and z measure from
  // its own starting place. The bone must exist in the rig, because Bone dereferences the lookup.
  Vector3 At(const char* bone) { return Bone(bone).position(); }
};

// The time is in seconds of the clip, not a fraction of its length. The check takes a mutable
// Posed because At and Bone are not const.
struct PoseCase {
  const char* clip;
  float time;
  const char* what;
  std::function<bool(Posed&)> holds;
};

// Most limits carry a margin, so a pose that barely leans the right way still fails: at 0.15 s of
// "running" the left foot must lead by more than 0.3, and at 0.45 s the right foot must. Testing
// both halves of the stride catches swapped sides as well as a clip that doesn't move.
TEST(AnimationAssets, PosesPointTheRightWay) {
  const PoseCase cases[] = {
      {"running", 0.15f, "left foot ahead of the right",
       [](Posed& p) { return p.At("Bip001 L Foot").z > p.At("Bip001 R Foot").z + 0.3f; }},
      {"running", 0.45f, "right foot ahead of the left",
       [](Posed& p) { return p.At("Bip001 R Foot").z > p.At("Bip001 L Foot").z + 0.3f; }},
      {"running", 0.15f, "right arm swings forward with the left leg",
       [](Posed& p) { return p.At("Bip001 R Hand").z > p.At("Bip001 L Hand").z + 0.2f; }},
      {"pass", 0.5f, "the right foot meets the ball in front",
       [](Posed& p) { return p.At("Bip001 R Foot").z > 0.4f; }},
      {"shoot", 0.22f, "the wind-up takes the right foot back and up",
       [](Posed& p) { return p.At("Bip001 R Foot").z < -0.3f && p.At("Bip001 R Foot").y > 0.3f; }},
      {"shoot2", 1.42f, "the follow-through lifts the right foot high in front",
       [](Posed& p) { return p.At("Bip001 R Foot").z > 0.5f && p.At("Bip001 R Foot").y > 0.6f; }},
      {"tackle", 0.5f, "hips low, right leg out in front",
       [](Posed& p) { return p.At("Bip001").y < 0.5f && p.At("Bip001 R Foot").z > p.At("Bip001").z + 0.5f; }},
      {"win", 0.2f, "hands over the head, feet off the ground",
       [](Posed& p) {
         // The hands are compared with the head, so this part holds at whatever height the jump
         // has reached. The left foot alone stands for both feet, against a fixed height.
         return p.At("Bip001 L Hand").y > p.At("Bip001 Head").y && p.At("Bip001 R Hand").y > p.At("Bip001 Head").y &&
                p.At("Bip001 L Foot").y > 0.1f;
       }},
      {"lose", 1, "head hangs down",
       [](Posed& p) { return p.Bone("Bip001 Head").forward().y < -0.4f; }},
      {"gk_save", 0.25f, "arms reach forward",
       [](Posed& p) { return p.At("Bip001 L Hand").z > 0.4f && p.At("Bip001 R Hand").z > 0.4f; }},
      {"gk_save_up", 0.4f, "hands high over the head",
       [](Posed& p) { return p.At("Bip001 R Hand").y > p.At("Bip001 Head").y + 0.3f; }},
      {"gk_save_down", 0.3f, "crouched low",
       [](Posed& p) { return p.At("Bip001 Head").y < 1.2f && p.At("Bip001 R Hand").y < 0.5f; }},
      {"gk_throw_up", 0.45f, "right hand over and behind the head",
       [](Posed& p) { return p.At("Bip001 R Hand").y > p.At("Bip001 Head").y && p.At("Bip001 R Hand").z < p.At("Bip001 Head").z; }},
      // The keeper lets go at 0.65 of the clip; the hand must be clear in front of its body then.
      {"gk_throw_up", 0.78f, "the right hand has come over, in front of the body",
       [](Posed& p) { return p.At("Bip001 R Hand").z > p.At("Bip001").z + 0.3f; }},
      {"gk_clear_left_up", 0.45f, "flying to the left, off the ground, arms first",
       [](Posed& p) { return p.At("Bip001 L Hand").x < p.At("Bip001").x - 0.6f && p.At("Bip001").y > 0.9f; }},
      {"gk_clear_right_up", 0.45f, "flying to the right, arms first",
       [](Posed& p) { return p.At("Bip001 R Hand").x > p.At("Bip001").x + 0.6f && p.At("Bip001").x > 0.3f; }},
      {"gk_clear_left_down", 0.6f, "lying low on the left side",
       [](Posed& p) { return p.At("Bip001 Head").x < -1 && p.At("Bip001 Head").y < 0.5f; }},
      {"gk_clear_right_down", 0.6f, "lying low on the right side",
       [](Posed& p) { return p.At("Bip001 Head").x > 1 && p.At("Bip001 Head").y < 0.5f; }},
  };
  for (const PoseCase& c : cases) {
    // Each case gets a fresh rig, so no pose carries over from the case before.
    Posed posed(c.clip, c.time);
    // Must come before the pose check: an unposed rig could meet or miss a condition by chance and
    // hide that the clip never loaded.
    ASSERT_TRUE(posed.animation.GetClip(c.clip)) << c.clip;
    EXPECT_TRUE(c.holds(posed)) << c.clip << " at " << c.time << " s: " << c.what;
  }
}

}  // namespace
