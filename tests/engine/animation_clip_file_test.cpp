// The clip text format: what it accepts, what it refuses, and that no input crashes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/animation/ClipFile.h"
#include "engine/core/Log.h"
#include "tests/engine/AnimationTestRig.h"

using namespace engine;

namespace {

// Feeds small texts to the clip loader and checks either the clip it builds or the null and log
// text it gives back. This sample is the valid baseline: comments, a blank line, a bone name with
// spaces, tabs, both line endings and events out of order. The reading test checks it value by
// value, and the random test damages copies of it. The tests share the global Log, so each one
// that changes its state sets it back before it ends.
constexpr const char* kGood =
    "# a kick\n"
    "clip kick 0.8 Once\n"
    "\n"
    "bone Bip001 R Thigh\n"
    "rot 0 0 0 0\n"
    "rot 0.5 -60 0 0\n"
    "  # indented comment\n"
    "bone Bip001\r\n"
    "pos 0 0 0.95 0\r\n"
    "pos 0.8\t0 0.9 0.1\r\n"
    "event 0.5 _eventPass\n"
    "event 0 Begin\n";

TEST(AnimationClipFile, ReadsClipBonesKeysAndEvents) {
  auto clip = LoadAnimationClip(kGood);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name, "kick");
  EXPECT_FLOAT_EQ(clip->length, 0.8f);
  EXPECT_EQ(clip->wrapMode, WrapMode::Once);
  ASSERT_EQ(clip->tracks.size(), 2u);
  const BoneTrack& thigh = clip->tracks[0];
  EXPECT_EQ(thigh.bone, "Bip001 R Thigh");
  // Stops the test here if the key count is wrong, because the next check indexes the second
  // rotation.
  ASSERT_EQ(thigh.rotationTimes, (std::vector<float>{0, 0.5f}));
  EXPECT_LT(animation_test::DegreesBetween(thigh.rotations[1], EulerToQuaternion({-60, 0, 0})), 0.01f);
  EXPECT_TRUE(thigh.positionTimes.empty());
  const BoneTrack& hips = clip->tracks[1];
  EXPECT_EQ(hips.bone, "Bip001");
  ASSERT_EQ(hips.positions.size(), 2u);
  // In the text this value is followed by "\r\n" and its time by a tab, so a carriage return kept
  // on the line or a split on spaces alone would fail here. The key's time, 0.8, equals the clip
  // length, which shows that the end itself is still inside the clip.
  EXPECT_EQ(hips.positions[1], Vector3(0, 0.9f, 0.1f));
  ASSERT_EQ(clip->events.size(), 2u);
  EXPECT_EQ(clip->events[0].function, "Begin");  // kept sorted by time
  EXPECT_EQ(clip->events[1].function, "_eventPass");
  EXPECT_FLOAT_EQ(clip->events[1].time, 0.5f);
}

TEST(AnimationClipFile, WrapModesIgnoreCase) {
  const std::pair<const char*, WrapMode> modes[] = {
      {"once", WrapMode::Once}, {"LOOP", WrapMode::Loop}, {"ClampForever", WrapMode::ClampForever},
      {"pingpong", WrapMode::PingPong}};
  for (const auto& [word, mode] : modes) {
    auto clip = LoadAnimationClip(std::string("clip c 1 ") + word + "\n");
    ASSERT_TRUE(clip) << word;
    EXPECT_EQ(clip->wrapMode, mode) << word;
  }
}

struct BadCase {
  const char* text;
  const char* logged;  // part of the log line
};

class AnimationClipFileRefuses : public ::testing::TestWithParam<BadCase> {};

// The log must be on and capturing before the load, and the captured text is copied into a string
// before capture is switched off, so the checks can still print it when they fail.
TEST_P(AnimationClipFileRefuses, WithOneClearLogLine) {
  Log::SetEnabled(true);
  Log::SetCapture(8);
  EXPECT_EQ(LoadAnimationClip(GetParam().text), nullptr);
  const std::string log = Log::Captured();
  Log::SetCapture(0);
  EXPECT_NE(log.find("Animation clip"), std::string::npos) << log;
  EXPECT_NE(log.find(GetParam().logged), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, AnimationClipFileRefuses,
    ::testing::Values(BadCase{"", "no clip line"}, BadCase{"# only a comment\n", "no clip line"},
                      BadCase{"bone Bip001\n", "line 1: the first statement"},
                      BadCase{"clip a 1\n", "expected 'clip"}, BadCase{"clip a 0 Once\n", "above 0"},
                      BadCase{"clip a -1 Once\n", "above 0"}, BadCase{"clip a nan Once\n", "above 0"},
                      BadCase{"clip a 1e39 Once\n", "above 0"}, BadCase{"clip a 1 Sometimes\n", "wrap mode"},
                      BadCase{"clip a 1 Once\nclip b 1 Once\n", "line 2: a second clip"},
                      BadCase{"clip a 1 Once\nrot 0 0 0 0\n", "before any bone"},
                      BadCase{"clip a 1 Once\nbone\n", "needs a name"},
                      BadCase{"clip a 1 Once\nbone X\nbone X\n", "given twice"},
                      BadCase{"clip a 1 Once\nbone X\nrot 0 0 0\n", "expected 'rot"},
                      BadCase{"clip a 1 Once\nbone X\npos 0 0 0 0 0\n", "expected 'pos"},
                      BadCase{"clip a 1 Once\nbone X\nrot 0 1x 0 0\n", "'1x' is not a finite number"},
                      BadCase{"clip a 1 Once\nbone X\nrot 0 inf 0 0\n", "not a finite number"},
                      BadCase{"clip a 1 Once\nbone X\nrot 2 0 0 0\n", "outside the clip"},
                      BadCase{"clip a 1 Once\nbone X\nrot -0.1 0 0 0\n", "outside the clip"},
                      BadCase{"clip a 1 Once\nbone X\nrot 0.5 0 0 0\nrot 0.5 0 0 0\n", "line 4: key times"},
                      BadCase{"clip a 1 Once\nevent 0.5\n", "expected 'event"},
                      BadCase{"clip a 1 Once\nevent 1.5 Go\n", "outside the clip"},
                      BadCase{"clip a 1 Once\njump 0 0\n", "unknown statement 'jump'"}));

TEST(AnimationClipFile, NoInputCrashesIt) {
  // Most damaged texts are expected to be refused, and each refusal would write to the log.
  Log::SetEnabled(false);
  const std::string good = kGood;
  const std::string alphabet = "clipbonerotposevent 0123456789.-+eE#\n\r\t\0xyzOnceLoop";
  // A fixed seed makes a failure repeatable: the standard defines this generator's sequence
  // exactly.
  std::mt19937 random(7);
  for (int i = 0; i < 3000; ++i) {
    std::string text = good;
    const int edits = 1 + static_cast<int>(random() % 8);
    // Erasing can empty the text, and the modulo below would then divide by zero.
    for (int e = 0; e < edits && !text.empty(); ++e) {
      const size_t at = random() % text.size();
      switch (random() % 3) {
        case 0: text[at] = alphabet[random() % alphabet.size()]; break;
        // Removes one to six bytes; erase cuts the count short at the end of the text.
        case 1: text.erase(at, 1 + random() % 6); break;
        default: text.insert(at, 1, static_cast<char>(random() % 256)); break;
      }
    }
    // Damage may leave a valid text, so a returned clip is no failure. It must still have a
    // positive length and one rotation for each rotation time, which sampling code can rely on.
    if (auto clip = LoadAnimationClip(text)) {
      EXPECT_GT(clip->length, 0);
      for (const BoneTrack& t : clip->tracks) EXPECT_EQ(t.rotations.size(), t.rotationTimes.size());
    }
  }
  // The file test below reads captured lines without switching the log on itself.
  Log::SetEnabled(true);
}

TEST(AnimationClipFile, FileThatCannotBeReadIsLoggedAndNull) {
  Log::SetCapture(4);
  EXPECT_EQ(LoadAnimationClipFile("/nonexistent/folder/run.clip"), nullptr);
  EXPECT_NE(Log::Captured().find("/nonexistent/folder/run.clip"), std::string::npos);
  Log::SetCapture(0);
}

}  // namespace
