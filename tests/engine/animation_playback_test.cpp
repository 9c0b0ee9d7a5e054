// Playing, wrapping, cross-fading and sampling clips on a humanoid, frame by frame.
#include <gtest/gtest.h>

#include "engine/animation/AnimationWorld.h"
#include "tests/engine/AnimationTestRig.h"

using namespace engine;
using animation_test::DegreesBetween;
using animation_test::Rig;

namespace {

// Builds clips whose pose at a given time is easy to work out, runs them on a rig for a set time,
// then compares states, bones and recorded event calls with values found by hand. Clips are added
// before they are played, and poses are read after Run, which advances the frames. Fades use clips
// with a constant angle, so the pose shows the blend weights alone. The last tests change which
// bones get posed and check that the others are left alone and that the blend stays the same.
constexpr const char* kThigh = "Bip001 R Thigh";

// A clip that swings the right thigh about x from `from` to `to` degrees over its length and
// drops the hips from 0.95 to 0.55.
std::shared_ptr<AnimationClip> Swing(const std::string& name, float length, WrapMode wrap, float from = 0,
                                     float to = -90) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->length = length;
  clip->wrapMode = wrap;
  BoneTrack thigh;
  thigh.bone = kThigh;
  // Five keys put a pose on every quarter of the clip: 0, -22.5, -45, -67.5 and -90 degrees by
  // default. Tests that read at a quarter or a half therefore land on a key.
  for (int i = 0; i <= 4; ++i) {
    thigh.rotationTimes.push_back(length * static_cast<float>(i) / 4);
    thigh.rotations.push_back(EulerToQuaternion({from + (to - from) * static_cast<float>(i) / 4, 0, 0}));
  }
  clip->tracks.push_back(thigh);
  BoneTrack hips;
  hips.bone = "Bip001";
  // Two keys give a straight line, so the height at normalised time t is 0.95 - 0.4t, for example
  // 0.85 at t = 0.25.
  hips.positionTimes = {0, length};
  hips.positions = {{0, 0.95f, 0}, {0, 0.55f, 0}};
  clip->tracks.push_back(hips);
  return clip;
}

// The angle to the identity has no sign, so it is taken from the quaternion's x, which is
// sin(angle / 2) for a turn about x: -90 degrees gives x of about -0.71. This holds only while the
// thigh turns about x alone.
float ThighPitch(Rig& rig) {
  return DegreesBetween(rig.Bone(kThigh).localRotation(), kIdentity) *
         (rig.Bone(kThigh).localRotation().x < 0 ? -1.0f : 1.0f);
}

struct EventCase {
  const char* what;
  WrapMode wrap;
  float length;
  float eventTime;
  float startNormalized;  // where the clip is put right after Play
  float seconds;          // frames of 1/8 s
  int expected;
};

class AnimationEvents : public ::testing::TestWithParam<EventCase> {};

TEST_P(AnimationEvents, FireOncePerPassOverTheirTime) {
  const EventCase& c = GetParam();
  Rig rig;
  auto clip = Swing("clip", c.length, c.wrap);
  clip->AddEvent({c.eventTime, "OnHit"});
  rig.animation.AddClip(clip);
  rig.recorder.Listen("OnHit");
  ASSERT_TRUE(rig.animation.Play("clip"));
  // Has to follow Play, which starts a stopped clip at time 0 and would undo the jump.
  rig.animation["clip"]->SetNormalizedTime(c.startNormalized);
  // 0.125 is exact in binary, so the frame times add up without rounding error.
  rig.Run(c.seconds, 0.125f);
  EXPECT_EQ(rig.recorder.calls["OnHit"], c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Wraps, AnimationEvents,
    ::testing::Values(
        EventCase{"once, middle", WrapMode::Once, 1, 0.5f, 0, 3, 1},
        EventCase{"once, at the very end", WrapMode::Once, 0.5f, 0.5f, 0, 2, 1},
        EventCase{"once, at the start", WrapMode::Once, 1, 0, 0, 2, 1},
        EventCase{"loop, once per pass", WrapMode::Loop, 1, 0.3f, 0, 3.25f, 3},
        EventCase{"loop, at time 0: the start and every wrap", WrapMode::Loop, 1, 0, 0, 2.5f, 3},
        EventCase{"loop wrapping past the event inside one frame", WrapMode::Loop, 0.9f, 0.05f, 0, 1, 2},
        EventCase{"loop started past the event", WrapMode::Loop, 1, 0.02f, 0.45f, 1, 1},
        EventCase{"loop shorter than a frame", WrapMode::Loop, 0.0625f, 0.03125f, 0, 0.375f, 6},
        EventCase{"clamp forever, end event only once", WrapMode::ClampForever, 1, 1, 0, 3, 1},
        EventCase{"ping-pong, there and back", WrapMode::PingPong, 1, 0.25f, 0, 2.5f, 3},
        EventCase{"ping-pong, turning point once", WrapMode::PingPong, 1, 1, 0, 1.75f, 1}));

TEST(AnimationEventsPaused, NothingFiresWhileTheTimeScaleIsZero) {
  Rig rig;
  auto clip = Swing("clip", 1, WrapMode::Once);
  clip->AddEvent({0, "AtStart"});
  clip->AddEvent({0.5f, "Middle"});
  rig.animation.AddClip(clip);
  rig.recorder.Listen("AtStart");
  rig.recorder.Listen("Middle");
  Time::timeScale = 0;
  rig.animation.Play("clip");
  rig.Run(2);
  // An event at time 0 is not fired by Play itself, nor by frames in which time stands still.
  EXPECT_TRUE(rig.recorder.calls.empty());
  EXPECT_FLOAT_EQ(rig.animation["clip"]->time, 0);
  Time::timeScale = 1;
  // The same playback goes on without a second Play, so the start event must have been neither
  // lost nor used up during the pause.
  rig.Run(2);
  EXPECT_EQ(rig.recorder.calls["AtStart"], 1);
  EXPECT_EQ(rig.recorder.calls["Middle"], 1);
}

TEST(AnimationEventCalls, AnEventMayPlayAnotherClipOfTheSameObject) {
  Rig rig;
  auto kick = Swing("kick", 0.5f, WrapMode::Once);
  // The event sits at the clip's very end, so its handler runs as the Once clip is finishing. The
  // handler's Play must not be undone by that ending.
  kick->AddEvent({0.5f, "Done"});
  rig.animation.AddClip(kick);
  rig.animation.AddClip(Swing("rest", 1, WrapMode::Loop, 0, 0));
  rig.recorder.DefineOperation("Done", [&] { rig.animation.Play("rest"); });
  rig.animation.Play("kick");
  rig.Run(1);
  EXPECT_TRUE(rig.animation.IsPlaying("rest"));
  EXPECT_FALSE(rig.animation.IsPlaying("kick"));
}

// ---- Play, stop, cross-fade

TEST(AnimationPlayback, OnceStopsAtItsEndHoldingTheLastPose) {
  Rig rig;
  rig.animation.AddClip(Swing("kick", 0.5f, WrapMode::Once));
  rig.animation.Play("kick");
  rig.Run(0.25f);
  EXPECT_TRUE(rig.animation.IsPlaying("kick"));
  EXPECT_TRUE(rig.animation.isPlaying());
  // 0.625 s in all, past the 0.5 s end. The clip no longer counts as playing, yet the bones stay
  // at its last key instead of going back to rest.
  rig.Run(0.375f);
  EXPECT_FALSE(rig.animation.IsPlaying("kick"));
  EXPECT_FALSE(rig.animation.isPlaying());
  EXPECT_NEAR(ThighPitch(rig), -90, 0.1f);
  EXPECT_NEAR(rig.Bone("Bip001").localPosition().y, 0.55f, 1e-4f);
}

TEST(AnimationPlayback, ClampForeverHoldsTheEndAndKeepsPlaying) {
  Rig rig;
  rig.animation.AddClip(Swing("hold", 0.5f, WrapMode::ClampForever));
  rig.animation.Play("hold");
  // Four times the clip's length: unlike Once, the state still counts as playing after the end.
  rig.Run(2);
  EXPECT_TRUE(rig.animation.IsPlaying("hold"));
  EXPECT_NEAR(ThighPitch(rig), -90, 0.1f);
}

TEST(AnimationPlayback, PlayRestartsAStoppedClipButNotAPlayingOne) {
  Rig rig;
  rig.animation.AddClip(Swing("run", 1, WrapMode::Loop));
  rig.animation.AddClip(Swing("other", 1, WrapMode::Loop));
  rig.animation.Play("run");
  rig.Run(0.5f);
  rig.animation.Play("run");  // the game asks for its run clip every frame
  EXPECT_FLOAT_EQ(rig.animation["run"]->time, 0.5f);
  rig.animation.Play("other");
  EXPECT_FALSE(rig.animation.IsPlaying("run"));
  // Play("other") stopped this clip, so now it starts again from 0 instead of going on from 0.5.
  rig.animation.Play("run");
  EXPECT_FLOAT_EQ(rig.animation["run"]->time, 0);
  // An unknown name returns false and must leave the current clip running, as the last check
  // shows.
  EXPECT_FALSE(rig.animation.Play("missing"));
  EXPECT_EQ(rig.animation["missing"], nullptr);
  EXPECT_TRUE(rig.animation.IsPlaying("run"));
}

TEST(AnimationPlayback, CrossFadeMovesWeightsLinearlyAndStopsTheFadedClip) {
  Rig rig;
  auto from = Swing("from", 1, WrapMode::Loop, -60, -60);
  from->AddEvent({0.2f, "FromEvent"});
  rig.animation.AddClip(from);
  rig.animation.AddClip(Swing("to", 1, WrapMode::Loop, 60, 60));
  rig.recorder.Listen("FromEvent");
  rig.animation.Play("from");
  // The fade starts at 0.0625 s and ends at 0.3125 s, so the event at 0.2 is passed in its second
  // half, while the old clip still has some weight.
  rig.Run(0.0625f);
  rig.animation.CrossFade("to", 0.25f);
  rig.Run(0.125f);
  EXPECT_NEAR(rig.animation["from"]->weight, 0.5f, 1e-5f);
  EXPECT_NEAR(rig.animation["to"]->weight, 0.5f, 1e-5f);
  EXPECT_TRUE(rig.animation.IsPlaying("from"));
  EXPECT_NEAR(ThighPitch(rig), 0, 0.1f);  // halfway between -60 and +60
  rig.Run(0.125f);
  // Reaching weight 0 also stops the old clip, so it no longer counts as playing.
  EXPECT_FALSE(rig.animation.IsPlaying("from"));
  EXPECT_FLOAT_EQ(rig.animation["from"]->weight, 0);
  EXPECT_FLOAT_EQ(rig.animation["to"]->weight, 1);
  EXPECT_NEAR(ThighPitch(rig), 60, 0.1f);
  EXPECT_EQ(rig.recorder.calls["FromEvent"], 0) << "events of a clip fading out do not fire";
}

TEST(AnimationPlayback, FadingInFromNothingBlendsWithTheRestPose) {
  Rig rig;
  rig.animation.AddClip(Swing("lean", 1, WrapMode::Loop, -60, -60));
  rig.animation.CrossFade("lean", 0.25f);
  rig.Run(0.125f);
  // Halfway through the fade the weight is 0.5 and the rest pose fills the remainder: half of -60
  // is -30.
  EXPECT_NEAR(ThighPitch(rig), -30, 0.1f);
  EXPECT_NEAR(rig.Bone(kThigh).localPosition().x, 0.1f, 1e-6f) << "rotation-only track keeps the rest offset";
}

TEST(AnimationPlayback, SpeedAndNormalisedTime) {
  Rig rig;
  rig.animation.AddClip(Swing("swing", 2, WrapMode::Once));
  AnimationState* state = rig.animation["swing"];
  ASSERT_NE(state, nullptr);
  // Set before Play, which must keep it: 0.5 s at double speed is 1 s of a 2 s clip, normalised
  // 0.5, so the thigh is halfway at -45.
  state->speed = 2;
  rig.animation.Play("swing");
  rig.Run(0.5f);
  EXPECT_NEAR(state->time, 1, 1e-5f);
  EXPECT_NEAR(state->normalizedTime(), 0.5f, 1e-6f);
  EXPECT_NEAR(ThighPitch(rig), -45, 0.1f);
  state->SetNormalizedTime(0.25f);
  EXPECT_NEAR(state->time, 0.5f, 1e-6f);
  // Speed 0 holds the time but the pose is still sampled, so the next frame shows the time just
  // set: 0.5 s of 2 s, a quarter of the swing.
  state->speed = 0;
  rig.Run(0.125f);
  EXPECT_NEAR(ThighPitch(rig), -22.5f, 0.1f);
  EXPECT_NEAR(rig.Bone("Bip001").localPosition().y, 0.85f, 1e-4f);
}

// Names asked for in turn, more of them than the lookup remembers, a prefix of one and one added
// between the asks, each find their own clip; an unknown name finds none.
TEST(AnimationPlayback, EveryNameFindsItsOwnClipWhateverWasAskedBefore) {
  Rig rig;
  const std::vector<std::string> names = {"idle", "run", "running", "kick", "pass", "fall"};
  for (const std::string& name : names) rig.animation.AddClip(Swing(name, 1, WrapMode::Loop));
  std::vector<const AnimationState*> states;
  // These addresses are compared in every round, also after "dive" is added, so adding a clip must
  // not move the states that exist already.
  for (const std::string& name : names) states.push_back(rig.animation[name]);
  for (int round = 0; round < 3; ++round) {
    // The order mixes quick returns, such as 1, 2, 1, with names not asked for in a while, so both
    // remembered and forgotten names are looked up.
    for (size_t i : {0u, 1u, 2u, 1u, 5u, 4u, 3u, 2u, 0u, 5u}) {
      const AnimationState* state = rig.animation[names[i]];
      ASSERT_NE(state, nullptr) << names[i];
      EXPECT_EQ(state, states[i]) << names[i];
      EXPECT_EQ(state->clip->name, names[i]);
    }
    // "runn" begins with "run" and is itself the beginning of "running", so only a comparison of
    // whole names finds nothing.
    EXPECT_EQ(rig.animation["runn"], nullptr);
    if (round == 0) rig.animation.AddClip(Swing("dive", 1, WrapMode::Loop));
  }
  EXPECT_NE(rig.animation["dive"], nullptr);
}

TEST(AnimationPlayback, LoopTimeWraps) {
  Rig rig;
  rig.animation.AddClip(Swing("loop", 1, WrapMode::Loop));
  rig.animation.Play("loop");
  rig.Run(2.25f);
  EXPECT_NEAR(rig.animation["loop"]->normalizedTime(), 0.25f, 1e-4f);
  EXPECT_TRUE(rig.animation.IsPlaying("loop"));
}

// ---- Bones

TEST(AnimationBones, OnlyAnimatedBonesMoveAndTheyReturnToRestWhenAnotherClipTakesOver) {
  Rig rig;
  rig.animation.AddClip(Swing("dive", 0.5f, WrapMode::Once));
  auto stand = std::make_shared<AnimationClip>();
  stand->name = "stand";
  stand->length = 1;
  stand->wrapMode = WrapMode::Loop;
  // The empty lists are the position keys. A single rotation key at 0 holds for the whole clip.
  stand->tracks.push_back({"Bip001 Head", {}, {}, {0}, {EulerToQuaternion({30, 0, 0})}});
  // A track for a bone the rig lacks must be passed over without disturbing the others.
  stand->tracks.push_back({"No Such Bone", {}, {}, {0}, {kIdentity}});
  rig.animation.Play("dive");
  // The dive ends with the thigh at -90 and the hips at 0.55. "stand" moves neither, so the checks
  // below pass only if both are put back to rest.
  rig.Run(1);
  rig.animation.AddClip(stand);  // added after the first frames: the bone lookup is rebuilt
  rig.animation.Play("stand");
  rig.Run(0.125f);
  EXPECT_NEAR(DegreesBetween(rig.Bone("Bip001 Head").localRotation(), EulerToQuaternion({30, 0, 0})), 0, 0.1f);
  EXPECT_NEAR(ThighPitch(rig), 0, 0.1f);
  EXPECT_NEAR(rig.Bone("Bip001").localPosition().y, 0.95f, 1e-5f);
  EXPECT_NEAR(DegreesBetween(rig.Bone("Bip001 L Hand").localRotation(), kIdentity), 0, 1e-3f);
}

TEST(AnimationBones, DisabledComponentLeavesTheWorldAndStopsAnimating) {
  Rig rig;
  rig.animation.AddClip(Swing("loop", 1, WrapMode::Loop));
  rig.animation.Play("loop");
  rig.Run(0.25f);
  auto& world = rig.engine.scene().Extension<AnimationWorld>();
  EXPECT_EQ(world.count(), 1u);
  // Leaving the world takes effect at once, with no frame in between, as the count shows.
  rig.animation.SetEnabled(false);
  EXPECT_EQ(world.count(), 0u);
  const float before = rig.animation["loop"]->time;
  rig.Run(0.25f);
  EXPECT_FLOAT_EQ(rig.animation["loop"]->time, before);
  rig.animation.SetEnabled(true);
  rig.Run(0.25f);
  // Playback resumes without a new Play. Time goes from 0.25 to about 0.5, short of the 1 s
  // length, so no wrap can make it smaller.
  EXPECT_GT(rig.animation["loop"]->time, before);
}

TEST(AnimationBones, DefaultClipPlaysAtStart) {
  Rig rig;
  rig.animation.AddClip(Swing("idle", 1, WrapMode::Loop));
  rig.animation.defaultClip = "idle";
  rig.animation.playAutomatically = true;
  // Play is never called: the clip starts from the two fields, which are set before the first
  // frame runs.
  rig.Run(0.125f);
  EXPECT_TRUE(rig.animation.IsPlaying("idle"));
}

}  // namespace

namespace {

// With nothing drawn only the bones play reads are posed: the kept bone and those above it.
TEST(AnimationUnseen, OnlyKeptChainsArePosedWhenNothingIsDrawn) {
  for (const bool drawn : {false, true}) {
    SCOPED_TRACE(drawn ? "drawn" : "headless");
    Rig rig;
    rig.engine.SetComputeUnseen(drawn);
    auto clip = Swing("reach", 1, WrapMode::Loop, -60, -60);
    BoneTrack forearm;
    forearm.bone = "Bip001 R Forearm";
    forearm.rotationTimes = {0};
    forearm.rotations = {EulerToQuaternion({0, 0, 45})};
    clip->tracks.push_back(forearm);
    rig.animation.AddClip(clip);
    // The hand has no track of its own, but its place depends on the forearm above it, so the
    // forearm must be posed too. The thigh is not above the hand and may be skipped.
    rig.animation.KeepPosed(rig.Bone("Bip001 R Hand"));
    const Quaternion thighRest = rig.Bone(kThigh).localRotation();
    ASSERT_TRUE(rig.animation.Play("reach"));
    rig.Run(0.25f);
    EXPECT_NEAR(DegreesBetween(rig.Bone("Bip001 R Forearm").localRotation(), EulerToQuaternion({0, 0, 45})), 0, 0.5f);
    // The clip holds the thigh at -60, so it is 60 degrees from rest when every bone is posed and
    // 0 when only the kept chain is.
    EXPECT_NEAR(DegreesBetween(rig.Bone(kThigh).localRotation(), thighRest), drawn ? 60 : 0, 0.5f);
  }
}

}  // namespace

namespace {

// One frame's result. The thigh and the hips above it are posed on every frame, while the forearm
// is up to date only on frames that pose every bone.
struct BonePoses {
  Quaternion thigh, forearm;
  Vector3 hips;
};

// Plays "a", cross-fades to "b" and back, and records the thigh's, the forearm's and the hips'
// poses after every frame; `drawnOn` says which frames pose every bone (the thigh is kept posed).
std::vector<BonePoses> PlayAndRecord(bool (*drawnOn)(int frame)) {
  Rig rig;
  auto a = Swing("a", 1, WrapMode::Loop, -60, 30);
  BoneTrack forearm;
  forearm.bone = "Bip001 R Forearm";
  forearm.rotationTimes = {0, 1};
  forearm.rotations = {EulerToQuaternion({0, 0, 45}), EulerToQuaternion({0, 0, -30})};
  a->tracks.push_back(forearm);
  rig.animation.AddClip(a);
  // "b" has no forearm track, so during the fades the forearm's clip weights add up to less than 1
  // and the rest pose fills in. Sums left over from an earlier frame would show there.
  rig.animation.AddClip(Swing("b", 0.75f, WrapMode::PingPong, 45, -20));
  rig.animation.KeepPosed(rig.Bone(kThigh));
  rig.animation.Play("a");
  std::vector<BonePoses> poses;
  for (int frame = 0; frame < 30; ++frame) {
    // At 16 frames a second this fade takes eight frames, 6 to 13, and the one back takes four, 17
    // to 20. Both contain frames that pose every bone and frames that do not.
    if (frame == 6) rig.animation.CrossFade("b", 0.5f);
    if (frame == 17) rig.animation.CrossFade("a", 0.25f);
    // Set before Run so that it applies to the frame recorded below.
    rig.engine.SetComputeUnseen(drawnOn(frame));
    rig.Run(1.0f / 16);
    poses.push_back({rig.Bone(kThigh).localRotation(), rig.Bone("Bip001 R Forearm").localRotation(),
                     rig.Bone("Bip001").localPosition()});
  }
  return poses;
}

// The blend's sums carry nothing from one frame into the next, whichever bones each frame poses:
// a rig that switches between posing every bone and only the kept ones poses them, to the bit, as
// one that poses every bone every frame (the unkept forearm on the frames that pose it).
bool SomeFramesDrawn(int frame) { return frame % 3 == 0 || frame == 7; }

TEST(AnimationUnseen, FramesThatPoseAllOrOnlyKeptBonesBlendAlike) {
  const std::vector<BonePoses> always = PlayAndRecord([](int) { return true; });
  const std::vector<BonePoses> switching = PlayAndRecord(SomeFramesDrawn);
  ASSERT_EQ(always.size(), switching.size());
  for (size_t frame = 0; frame < always.size(); ++frame) {
    SCOPED_TRACE(frame);
    // Compared exactly, with no tolerance, because a small remainder from an earlier frame would
    // pass a near check.
    EXPECT_TRUE(always[frame].thigh == switching[frame].thigh);
    EXPECT_TRUE(always[frame].hips == switching[frame].hips);
    // On the other frames the switching rig leaves the forearm unposed, so it may rightly differ.
    if (SomeFramesDrawn(static_cast<int>(frame))) {
      EXPECT_TRUE(always[frame].forearm == switching[frame].forearm);
    }
  }
}

}  // namespace
