/*
 * Turns timeline text into events with ParseInputTimeline, then plays such events through a
 * ScriptedInput source and watches the result in Input. The parse tests need no engine: they
 * compare returned events, returned errors and the captured log. The playback tests build an
 * InputEngine, add the source before the first step, and read Input after stepping, because a
 * script acts only as frames advance. Log capture and log enabling are shared by the whole
 * process, so each test that changes them sets them back before it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputTimeline.h"
#include "engine/input/ScriptedInput.h"
#include "tests/engine/InputTestSupport.h"

using engine::Input;
using engine::InputEvent;
using engine::InputTimeline;
using engine::Log;
using engine::KeyCode;
using engine::ParseInputTimeline;
using input_test::InputEngine;

namespace {

// The expected event is filled by position: time, kind, name, key, value, down, line. A new or
// moved field in InputEvent shifts the values in the table below.
struct GoodLine {
  const char* text;
  InputEvent expected;
};

TEST(InputTimelineParse, GoodLinesAreKept) {
  using Kind = InputEvent::Kind;
  // Several rows pin a rule: an axis value of 3.5 is clamped to 1, a trailing carriage return is
  // dropped, and "escape" in lower case still finds its key. A click name loses its outer spaces
  // but keeps the double space inside. For app events, down means background.
  const GoodLine cases[] = {
      {"0.5 axis:Horizontal 0.7", {0.5, Kind::Axis, "Horizontal", KeyCode::None, 0.7f, false, 1}},
      {"  1\taxis:Vertical   -1  ", {1.0, Kind::Axis, "Vertical", KeyCode::None, -1.0f, false, 1}},
      {"2 axis:Vertical 3.5", {2.0, Kind::Axis, "Vertical", KeyCode::None, 1.0f, false, 1}},
      {"1e1 button:Fire2 down", {10.0, Kind::Button, "Fire2", KeyCode::None, 0, true, 1}},
      {"0 button:Pause up\r", {0.0, Kind::Button, "Pause", KeyCode::None, 0, false, 1}},
      {"3.25 key:Z down", {3.25, Kind::Key, "", KeyCode::Z, 0, true, 1}},
      {"4 key:escape up", {4.0, Kind::Key, "", KeyCode::Escape, 0, false, 1}},
      {"5 key:UpArrow down", {5.0, Kind::Key, "", KeyCode::UpArrow, 0, true, 1}},
      {"6 click:Play Button", {6.0, Kind::Click, "Play Button", KeyCode::None, 0, false, 1}},
      {"7 click:  Back  to menu  ", {7.0, Kind::Click, "Back  to menu", KeyCode::None, 0, false, 1}},
      {"8 key:Back down", {8.0, Kind::Key, "", KeyCode::Back, 0, true, 1}},
      {"9 app:background", {9.0, Kind::App, "", KeyCode::None, 0, true, 1}},
      {"9.5 app: foreground ", {9.5, Kind::App, "", KeyCode::None, 0, false, 1}},
  };
  for (const GoodLine& c : cases) {
    SCOPED_TRACE(c.text);
    const engine::InputTimeline t = ParseInputTimeline(c.text);
    // The message after << is evaluated only on failure, so errors[0] is not touched when the list
    // is empty. The size assertion that follows guards events[0] in the same way.
    ASSERT_TRUE(t.errors.empty()) << t.errors[0].message;
    ASSERT_EQ(t.events.size(), 1u);
    const InputEvent& e = t.events[0];
    EXPECT_DOUBLE_EQ(e.time, c.expected.time);
    EXPECT_EQ(e.kind, c.expected.kind);
    EXPECT_EQ(e.name, c.expected.name);
    EXPECT_EQ(e.key, c.expected.key);
    EXPECT_FLOAT_EQ(e.value, c.expected.value);
    EXPECT_EQ(e.down, c.expected.down);
    EXPECT_EQ(e.line, 1);
  }
}

struct BadLine {
  const char* text;
  // Matched as a substring, so the rest of the wording can change freely.
  const char* reason;  // part of the reported message
};

TEST(InputTimelineParse, BadLinesAreReportedWithTheirLineNumberAndSkipped) {
  const BadLine cases[] = {
      {"1 mouse:Left down", "unknown kind"},
      {"soon button:Fire1 down", "bad time"},
      {"1.5s button:Fire1 down", "bad time"},
      {"-1 button:Fire1 down", "negative time"},
      {"nan button:Fire1 down", "bad time"},
      {"inf key:Z down", "bad time"},
      {"1e999 key:Z down", "bad time"},
      {"1 button:Fire1", "missing value"},
      {"1 button:Fire1 pressed", "down or up"},
      {"1 button:Fire1 down now", "unexpected text"},
      {"1 key:Q down", "unknown key name"},
      {"1 key:None down", "unknown key name"},
      {"1 axis:Horizontal", "missing value"},
      {"1 axis:Horizontal fast", "bad axis value"},
      {"1 axis:Horizontal nan", "bad axis value"},
      {"1 axis: 0.5", "missing name"},
      {"1 click:   ", "missing object name"},
      {"1 app:sleep", "app:background or app:foreground"},
      {"1 app:", "app:background or app:foreground"},
      {"1", "expected axis:"},
      {"1 Fire1 down", "expected axis:"},
  };
  std::string text = "# a timeline with one bad line after each good one\n";
  // A good line before each bad one shows that an error costs only its own line: there must be as
  // many events as bad lines, and parsing must go on after each error.
  for (const BadLine& c : cases) text += std::string("0.1 key:X down\n") + c.text + "\n";

  engine::Log::SetCapture(100);
  const engine::InputTimeline t = ParseInputTimeline(text, "moves.txt");
  // Copied out before the capture is set back to 0, so the checks below don't depend on what that
  // call does to the captured text.
  const std::string log = engine::Log::Captured();
  engine::Log::SetCapture(0);

  EXPECT_EQ(t.events.size(), std::size(cases));
  // Stops the test on a wrong count, since the loop indexes errors by case.
  ASSERT_EQ(t.errors.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const int line = static_cast<int>(3 + 2 * i);
    SCOPED_TRACE(cases[i].text);
    EXPECT_EQ(t.errors[i].line, line);
    EXPECT_NE(t.errors[i].message.find(cases[i].reason), std::string::npos) << t.errors[i].message;
    EXPECT_NE(log.find("moves.txt line " + std::to_string(line) + ": "), std::string::npos);
  }
}

TEST(InputTimelineParse, ManyBadLinesAreAllReportedButOnlyTheFirstFewLogged) {
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "soon key:X down " + std::to_string(i) + "\n";
  // The capture is larger than the 5000 bad lines, so a missing limit in the parser would show up
  // as too many lines rather than be hidden by the capture.
  Log::SetCapture(10000);
  const InputTimeline timeline = ParseInputTimeline(text, "moves.txt");
  const std::string log = Log::Captured();
  Log::SetCapture(0);
  EXPECT_EQ(timeline.errors.size(), 5000u);
  // 100 lines logged one by one plus one summary make 101, and the summary counts the remaining
  // 5000 - 100 = 4900. The returned errors are not limited.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 101) << log.substr(0, 2000);
  EXPECT_NE(log.find("moves.txt: 4900 more bad lines skipped"), std::string::npos) << log.substr(log.size() - 500);
}

TEST(InputTimelineParse, CommentsAndBlankLinesAreIgnoredAndTimesSorted) {
  const engine::InputTimeline t = ParseInputTimeline(
      "# warm-up\n\n   \n2 key:Z up\n  # indented comment\n1 key:Z down\n1 axis:Horizontal 1\n0.5 button:Fire1 down");
  EXPECT_TRUE(t.errors.empty());
  ASSERT_EQ(t.events.size(), 4u);
  std::vector<int> lines;
  for (const InputEvent& e : t.events) lines.push_back(e.line);
  EXPECT_EQ(lines, (std::vector<int>{8, 6, 7, 4})) << "by time, equal times in text order";
}

TEST(InputTimelineParse, SurvivesArbitraryText) {
  // The fixed seed repeats the same sequence on each run, so a failing round can be reproduced.
  std::mt19937 rng(12345);
  const std::string seeds[] = {"1.5 axis:Horizontal -0.25\n", "2 button:Fire2 down\n", "3 key:Z up\n", "4 click:Ok Button\n"};
  // The zero byte is appended as a char because inside the literal it would end the string early.
  // The last two bytes are not valid UTF-8.
  const std::string alphabet = std::string("0123456789.-+e:# \t\r\nabxyzXZ") + '\0' + "\xff\x80";
  engine::Log::SetEnabled(false);
  for (int round = 0; round < 2000; ++round) {
    std::string text = seeds[rng() % std::size(seeds)] + seeds[rng() % std::size(seeds)];
    const int edits = static_cast<int>(rng() % 6);
    // Erasing can use up the text, and rng() % 0 would be undefined, hence the check for empty
    // before each edit.
    for (int i = 0; i < edits && !text.empty(); ++i) {
      const size_t at = rng() % text.size();
      if (rng() % 2) {
        text[at] = alphabet[rng() % alphabet.size()];
      } else {
        text.erase(at, rng() % 4);
      }
    }
    const engine::InputTimeline t = ParseInputTimeline(text);
    for (const InputEvent& e : t.events) {
      EXPECT_GE(e.time, 0.0);
      // Written as a range that must hold, so a NaN fails too.
      EXPECT_TRUE(e.value >= -1.0f && e.value <= 1.0f);
    }
  }
  engine::Log::SetEnabled(true);
}

/// The first frame (1-based) in which check() holds, or 0 if it never does within frames.
template <class Check>
int FirstFrame(InputEngine& rig, int frames, Check check) {
  for (int frame = 1; frame <= frames; ++frame) {
    // Steps before checking, and counts from this call, not from the engine's start. A hit leaves
    // the engine on that frame, so the next call continues from there.
    rig.engine.Step();
    if (check()) return frame;
  }
  return 0;
}

TEST(ScriptedInputPlayback, EventsApplyWhenTheUnscaledClockReachesThem) {
  InputEngine rig;
  const engine::InputTimeline t = ParseInputTimeline(
      "0.5 axis:Horizontal 0.7\n"
      "1.0 button:Fire2 down\n"
      "1.5 button:Fire2 up\n"
      "0 key:Z down\n");
  auto script = std::make_shared<engine::ScriptedInput>(t.events);
  rig.input.AddSource(script);
  engine::Time::timeScale = 0;  // a paused game still plays its script: it runs on unscaled time

  // At 60 frames a second, 0.5 s is frame 30, 1.0 s frame 60 and 1.5 s frame 90. Each call starts
  // where the last one stopped, which gives 1, 29, 30 and 30. The event at time 0 is last in the
  // text but first to play.
  EXPECT_EQ(FirstFrame(rig, 200, [] { return Input::GetKeyDown(KeyCode::Z); }), 1);
  EXPECT_EQ(FirstFrame(rig, 200, [] { return Input::GetAxis("Horizontal") != 0; }), 29);  // frame 30 overall
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.7f);
  EXPECT_EQ(FirstFrame(rig, 200, [] { return Input::GetButtonDown("Fire2"); }), 30);  // frame 60
  EXPECT_EQ(FirstFrame(rig, 200, [] { return Input::GetButtonUp("Fire2"); }), 30);    // frame 90
  EXPECT_TRUE(script->Finished());
  EXPECT_TRUE(Input::GetKey(KeyCode::Z)) << "held until its up event";
}

TEST(ScriptedInputPlayback, DownAndUpAtTheSameTimeSpanTwoFrames) {
  InputEngine rig;
  rig.input.AddSource(std::make_shared<engine::ScriptedInput>(
      ParseInputTimeline("0.1 button:Fire1 down\n0.1 button:Fire1 up\n").events));
  // 0.1 s is frame 6. The up event is due then as well but waits for frame 7; applied together,
  // the press could not be seen as a separate frame.
  EXPECT_EQ(FirstFrame(rig, 100, [] { return Input::GetButtonDown("Fire1"); }), 6);
  rig.engine.Step();
  EXPECT_TRUE(Input::GetButtonUp("Fire1"));
}

// A scripted key is a key press: the arrows steer and Escape pauses, as on the keyboard.
TEST(ScriptedInputPlayback, KeysMakeTheStickAndPauseAsTheKeyboardDoes) {
  InputEngine rig;
  rig.input.AddSource(std::make_shared<engine::ScriptedInput>(
      ParseInputTimeline("0 key:UpArrow down\n0 key:A down\n0 key:Escape down\n0.5 key:UpArrow up\n").events));
  // One step applies all three events at time 0: events for different keys can share a frame.
  rig.engine.Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.0f);
  EXPECT_TRUE(Input::GetButtonDown("Pause"));
  rig.engine.RunFor(1.0);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f) << "released with its key";
  EXPECT_TRUE(Input::GetButton("Pause")) << "held until its up event";
}

TEST(ScriptedInputPlayback, ClicksReachTheHandlerByFullName) {
  InputEngine rig;
  std::vector<std::pair<long long, std::string>> clicks;
  auto script = std::make_shared<engine::ScriptedInput>(
      ParseInputTimeline("1 click:Quick Match Button\n0.5 click:Play\n").events);
  // Recording the frame with the name checks timing as well as order: 0.5 s gives frame 30 and 1 s
  // frame 60, although the text lists them the other way round.
  script->SetClickHandler([&](const std::string& name) { clicks.emplace_back(engine::Time::frameCount, name); });
  rig.input.AddSource(script);
  rig.engine.RunFor(2.0);
  const std::vector<std::pair<long long, std::string>> expected{{30, "Play"}, {60, "Quick Match Button"}};
  EXPECT_EQ(clicks, expected);
}

// Counts what the systems are told, as the audio system and the renderer are.
class LifecycleProbe : public engine::EngineSystem {
 public:
  // One entry per call, in order, so a repeated notification shows as an extra element.
  std::vector<bool> paused;
  void ApplicationPaused(bool p) override { paused.push_back(p); }
};

TEST(ScriptedInputPlayback, AppEventsReachTheSystemsOncePerChange) {
  InputEngine rig;
  // The engine takes ownership; the reference stays usable because the rig outlives the checks.
  auto& probe = rig.engine.AddSystem(std::make_unique<LifecycleProbe>());
  rig.input.AddSource(std::make_shared<engine::ScriptedInput>(
      ParseInputTimeline("0.5 app:background\n0.6 app:background\n1 app:foreground\n").events));
  // Stops between the first background event at 0.5 and its repeat at 0.6. The next run passes the
  // repeat and the foreground event at 1, which can arrive only because the script keeps playing
  // while the application is paused.
  rig.engine.RunFor(0.55);
  EXPECT_TRUE(rig.engine.applicationPaused());
  rig.engine.RunFor(1.0);
  EXPECT_FALSE(rig.engine.applicationPaused());
  EXPECT_EQ(probe.paused, (std::vector<bool>{true, false})) << "a repeated background is no change";
}

}  // namespace
