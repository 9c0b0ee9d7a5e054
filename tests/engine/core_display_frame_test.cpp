// Display frames: the frame logic steps at 60 a second whatever the display's rate, and a picture
// drawn between two steps shows each moving thing part of the way, without the logic seeing it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

using engine::Engine;
using engine::Vector3;

// Moves its object 1 unit along x every step of frame logic.
class Walker : public engine::Component {
 public:
  void Update() override { transform().SetPosition(transform().position() + Vector3(1, 0, 0)); }
};

// Notes where the walker stands in each picture, and the pose version the logic sees.
class Painter : public engine::EngineSystem {
 public:
  explicit Painter(const engine::Transform*& walker) : walker_(walker) {}
  void Render(engine::Scene&) override {
    drawnX.push_back(walker_->position().x);
    versions.push_back(walker_->version());
  }
  std::vector<float> drawnX;
  std::vector<unsigned long long> versions;

 private:
  const engine::Transform*& walker_;
};

class DisplayFrames : public testing::Test {
 protected:
  DisplayFrames() {
    walker = &engine_.scene().CreateGameObject("walker").AddComponent<Walker>().transform();
    painter = &engine_.AddSystem(std::make_unique<Painter>(walker));
  }
  int Frames(int count, int rate) {
    int steps = 0;
    for (int i = 0; i < count; ++i) steps += engine_.DisplayFrame(1.0 / rate, [] { return false; });
    return steps;
  }

  Engine engine_;
  const engine::Transform* walker = nullptr;
  Painter* painter = nullptr;
};

struct RateCase {
  int rate, frames, steps;
};

class DisplayRates : public DisplayFrames, public testing::WithParamInterface<RateCase> {};

TEST_P(DisplayRates, StepAtSixtyASecondWhateverTheDisplay) {
  EXPECT_EQ(Frames(GetParam().frames, GetParam().rate), GetParam().steps);
  EXPECT_EQ(engine::Time::frameCount, GetParam().steps);
  EXPECT_FLOAT_EQ(walker->position().x, static_cast<float>(GetParam().steps));
}

// Two seconds of display at each rate: 120 steps every time; past a third of a second a frame
// catches up no further (a long stall slows the game rather than running it in a burst).
INSTANTIATE_TEST_SUITE_P(Rates, DisplayRates,
                         testing::Values(RateCase{30, 60, 120}, RateCase{60, 120, 120}, RateCase{90, 180, 120},
                                         RateCase{120, 240, 120}, RateCase{1, 2, 40}),
                         [](const auto& c) { return std::to_string(c.param.rate) + "Hz"; });

TEST_F(DisplayFrames, StopEndsTheStepsOfAFrameAndItIsStillDrawn) {
  int stepsSeen = 0;
  EXPECT_EQ(engine_.DisplayFrame(1.0 / 20, [&] { return stepsSeen++ == 2; }), 2);
  EXPECT_EQ(painter->drawnX.size(), 1u);
}

TEST_F(DisplayFrames, InterpolatedPicturesGlideBetweenStepsAndLeaveTheLogicsPose) {
  engine_.SetInterpolateDraw(true);
  Frames(4, 60);  // steps at x = 1..4
  painter->drawnX.clear();
  painter->versions.clear();
  const unsigned long long version = walker->version();
  Frames(4, 120);  // two more steps, a picture after each and one halfway between
  EXPECT_FLOAT_EQ(walker->position().x, 6);
  ASSERT_EQ(painter->drawnX.size(), 4u);
  // The logic steps up to the display's clock or just past it; a picture shows the display's time.
  EXPECT_FLOAT_EQ(painter->drawnX[0], 4.5f);
  EXPECT_FLOAT_EQ(painter->drawnX[1], 5);
  EXPECT_FLOAT_EQ(painter->drawnX[2], 5.5f);
  EXPECT_FLOAT_EQ(painter->drawnX[3], 6);
  // Drawing is not a write: the version the logic last gave the pose stands through the picture.
  EXPECT_GT(walker->version(), version);
  EXPECT_EQ(painter->versions.back(), walker->version());
}

// Counts the pictures drawn.
class Pictures : public engine::EngineSystem {
 public:
  void Render(engine::Scene&) override { ++drawn; }
  int drawn = 0;
};

// Building a scene and drawing its first picture are one-off jobs: a step that loads a scene ends
// its display frame (the time still due carries over), and the new scene steps in the next frame
// even before a step is due, so its first picture follows at once and no frame passes empty.
TEST(DisplayFrameLoads, ALoadEndsItsFramesStepsAndTheNewSceneStepsAndDrawsInTheNext) {
  engine::SceneManager::Register("DisplayFrameLoads", [](engine::Scene&) {});
  const auto never = [] { return false; };
  struct Case {
    double firstFrame;  // seconds of the frame whose first step loads
    int stepsAfter;     // steps of the next frame, of no seconds of its own
  };
  for (const Case c : {Case{1.0 / 20, 2}, Case{1.0 / 60, 1}}) {
    Engine engine;
    auto& pictures = engine.AddSystem(std::make_unique<Pictures>());
    ASSERT_TRUE(engine.Start("DisplayFrameLoads"));
    engine.DisplayFrame(1.0 / 60, never);
    const int drawn = pictures.drawn;
    engine.sceneManager().LoadScene("DisplayFrameLoads");
    EXPECT_EQ(engine.DisplayFrame(c.firstFrame, never), 1) << c.firstFrame;
    EXPECT_EQ(pictures.drawn, drawn) << "the loaded scene has not stepped yet";
    EXPECT_EQ(engine.DisplayFrame(0, never), c.stepsAfter) << c.firstFrame;
    EXPECT_EQ(pictures.drawn, drawn + 1);
    EXPECT_EQ(engine::Time::frameCount, 2 + c.stepsAfter);
  }
}

}  // namespace
