/*
 * Checks how held levels become presses and releases lasting one frame, and how several sources
 * merge into the answers of the static Input calls. Tests feed a LevelSource or virtual controls,
 * step the engine and read Input afterwards, since a change shows only once a frame has sampled
 * it. ButtonLetter and KeyLetter boil a frame down to one letter, so a run of frames can be
 * compared as a string. The last tests cover what becomes of held controls when the system is
 * destroyed or a scene loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "tests/engine/InputTestSupport.h"

using engine::Input;
using engine::KeyCode;
using input_test::InputEngine;
using input_test::LevelSource;

namespace {

// One letter per frame: '-' up, 'd' pressed this frame, 'h' held, 'u' released this frame.
char ButtonLetter(const char* name) {
  // A question mark stands for answers that contradict each other, such as pressed but not held.
  // No expected string contains one, so any such frame fails the comparison.
  if (Input::GetButtonDown(name)) return Input::GetButton(name) && !Input::GetButtonUp(name) ? 'd' : '?';
  if (Input::GetButtonUp(name)) return Input::GetButton(name) ? '?' : 'u';
  return Input::GetButton(name) ? 'h' : '-';
}

// The same letters for a key, so keys and buttons can be held to one expected string.
char KeyLetter(KeyCode key) {
  if (Input::GetKeyDown(key)) return Input::GetKey(key) && !Input::GetKeyUp(key) ? 'd' : '?';
  if (Input::GetKeyUp(key)) return Input::GetKey(key) ? '?' : 'u';
  return Input::GetKey(key) ? 'h' : '-';
}

// Holds one level for each frame and one expected letter for each level, so both must have the
// same length.
struct EdgeCase {
  const char* name;
  std::vector<bool> heldPerFrame;
  const char* expected;
};

class InputEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(InputEdges, EachEdgeLastsOneFrame) {
  InputEngine rig;
  // The test keeps its share of the source to change the levels between frames after handing it
  // over.
  auto source = std::make_shared<LevelSource>();
  rig.input.AddSource(source);
  std::string buttons, keys;
  for (bool held : GetParam().heldPerFrame) {
    // The source states what is held now, not what changed, so each frame's levels are set from
    // scratch.
    source->buttons.clear();
    source->keys.clear();
    if (held) {
      source->buttons.insert("Fire1");
      source->keys.insert(KeyCode::X);
    }
    rig.engine.Step();
    buttons += ButtonLetter("Fire1");
    keys += KeyLetter(KeyCode::X);
  }
  EXPECT_EQ(buttons, GetParam().expected);
  EXPECT_EQ(keys, GetParam().expected);
}

// In the first case the levels up, down, down, down, up, up read as "-dhhu-": an edge appears only
// where a level differs from the frame before. A button held in the very first frame counts as
// pressed then.
INSTANTIATE_TEST_SUITE_P(Table, InputEdges,
                         ::testing::Values(EdgeCase{"PressHoldRelease", {false, true, true, true, false, false}, "-dhhu-"},
                                           EdgeCase{"HeldFromFirstFrame", {true, true}, "dh"},
                                           EdgeCase{"OneFrameTap", {false, true, false, false}, "-du-"},
                                           EdgeCase{"ReleaseThenPressAgain", {true, false, true}, "dud"},
                                           EdgeCase{"NeverHeld", {false, false}, "--"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A press and release between two samples: seen down in one frame and up in the next.
TEST(InputTaps, TapShorterThanAFrameGivesDownThenUp) {
  InputEngine rig;
  rig.input.SetVirtualButton("Fire1", true);
  // The level is up again by the time the frame samples it, so looking at the level alone would
  // miss the tap.
  rig.input.SetVirtualButton("Fire1", false);
  std::string seen;
  for (int i = 0; i < 3; ++i) {
    rig.engine.Step();
    seen += ButtonLetter("Fire1");
  }
  EXPECT_EQ(seen, "du-");
}

TEST(InputTaps, LetGoAndPressedAgainBetweenFramesGivesUpThenDown) {
  InputEngine rig;
  rig.input.SetVirtualButton("Fire2", true);
  rig.engine.Step();
  rig.input.SetVirtualButton("Fire2", false);
  // The level is down both before and after. The release takes the first frame, the new press the
  // second, and the third finds it simply held.
  rig.input.SetVirtualButton("Fire2", true);
  std::string seen;
  for (int i = 0; i < 3; ++i) {
    rig.engine.Step();
    seen += ButtonLetter("Fire2");
  }
  EXPECT_EQ(seen, "udh");
}

TEST(InputTaps, TapsOnDifferentButtonsInOneFrameKeepTheirOrder) {
  InputEngine rig;
  rig.input.SetVirtualButton("Fire1", true);
  rig.input.SetVirtualButton("Fire2", true);
  // The two taps overlap, yet neither delays the other: both buttons go down in the first frame
  // and up in the second.
  rig.input.SetVirtualButton("Fire1", false);
  rig.input.SetVirtualButton("Fire2", false);
  std::string fire1, fire2;
  for (int i = 0; i < 3; ++i) {
    rig.engine.Step();
    fire1 += ButtonLetter("Fire1");
    fire2 += ButtonLetter("Fire2");
  }
  EXPECT_EQ(fire1, "du-");
  EXPECT_EQ(fire2, "du-");
}

TEST(InputCombine, AxesSumAndClamp) {
  struct Case {
    float a, b, expected;
  };
  // Sums beyond the range are cut: 0.7 + 0.7 gives 1 and -0.8 - 0.5 gives -1, while 1 - 0.5 stays
  // 0.5.
  for (const Case& c : {Case{0.7f, 0.7f, 1.0f}, Case{-0.8f, -0.5f, -1.0f}, Case{1.0f, -0.5f, 0.5f}, Case{0.25f, 0, 0.25f}}) {
    InputEngine rig;
    auto source = std::make_shared<LevelSource>();
    source->horizontal = c.a;
    rig.input.AddSource(source);
    rig.input.SetVirtualAxis("Horizontal", c.b);
    rig.engine.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), c.expected) << c.a << " + " << c.b;
  }
}

TEST(InputCombine, ButtonHeldWhileEitherSourceHoldsIt) {
  InputEngine rig;
  auto source = std::make_shared<LevelSource>();
  rig.input.AddSource(source);
  source->buttons.insert("Fire1");
  rig.input.SetVirtualButton("Fire1", true);
  rig.engine.Step();
  EXPECT_TRUE(Input::GetButtonDown("Fire1"));

  // The virtual button is still down, so dropping one holder causes no edge.
  source->buttons.clear();
  rig.engine.Step();
  EXPECT_EQ(ButtonLetter("Fire1"), 'h') << "one source still holds it: no release";

  rig.input.SetVirtualButton("Fire1", false);
  rig.engine.Step();
  EXPECT_EQ(ButtonLetter("Fire1"), 'u');
}

TEST(InputCombine, RemovedSourceReleasesWhatItHeld) {
  InputEngine rig;
  auto source = std::make_shared<LevelSource>();
  source->buttons.insert("Pause");
  rig.input.AddSource(source);
  rig.engine.Step();
  // The source still lists Pause as held, so the release comes from its removal, not from a change
  // of level.
  rig.input.RemoveSource(*source);
  rig.engine.Step();
  EXPECT_TRUE(Input::GetButtonUp("Pause"));
}

TEST(InputLifetime, NothingAnswersWithoutALiveSystem) {
  {
    // The rig lives only inside this block; the checks after it run with the system gone.
    InputEngine rig;
    rig.input.SetVirtualAxis("Vertical", 1);
    rig.input.SetVirtualButton("Fire1", true);
    rig.input.pointerInput().Press(3, {10, 10});
    rig.engine.Step();
    // Shows that the control took effect, so the false answers later mean something.
    ASSERT_TRUE(Input::GetButton("Fire1"));
  }
  EXPECT_EQ(engine::InputSystem::Current(), nullptr);
  EXPECT_EQ(Input::GetAxis("Vertical"), 0);
  EXPECT_FALSE(Input::GetButton("Fire1"));
  EXPECT_TRUE(Input::GetPointers().empty());
  Input::SetVirtualButton("Fire1", true);  // no system: ignored, not a crash

  // An engine on its own brings no input system, and stepping it must not make the queries answer.
  engine::Engine bare;
  bare.Step();
  EXPECT_FALSE(Input::GetButton("Fire1"));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Z));
}

TEST(InputLifetime, VirtualControlsStayUntilChanged) {
  InputEngine rig;
  // Out of range on purpose: it reads back as -1.
  Input::SetVirtualAxis("Vertical", -2.0f);
  Input::SetVirtualButton("Fire2", true);
  // Many frames pass without the controls being set again.
  rig.engine.RunFor(0.5);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -1.0f);
  EXPECT_TRUE(Input::GetButton("Fire2"));
  Input::SetVirtualAxis("Vertical", 0);
  rig.engine.Step();
  EXPECT_EQ(Input::GetAxis("Vertical"), 0);
}

TEST(InputLifetime, SceneLoadLetsGoOfVirtualControls) {
  engine::SceneManager::Register("InputTest_Empty", [](engine::Scene&) {});
  InputEngine rig;
  Input::SetVirtualButton("Fire2", true);
  Input::SetVirtualAxis("Horizontal", 0.5f);
  rig.engine.Step();
  // This only asks for the load. The next step samples input before loading, so the button still
  // reads as held; the step after that reports the release.
  rig.engine.sceneManager().LoadScene("InputTest_Empty");
  rig.engine.Step();
  EXPECT_TRUE(Input::GetButton("Fire2")) << "the load happens at the end of the frame";
  rig.engine.Step();
  EXPECT_TRUE(Input::GetButtonUp("Fire2"));
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
}

}  // namespace
