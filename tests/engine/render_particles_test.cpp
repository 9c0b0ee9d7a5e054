#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

namespace {

using namespace engine;

class Particles : public ::testing::Test {
 protected:
  Particles() : system_(engine_.scene().CreateGameObject("Runner").AddComponent<ParticleSystem>()) {
    system_.emissionRate = 20;
    system_.startLifetime = 2;
  }
  Engine engine_;
  ParticleSystem& system_;
};

TEST_F(Particles, PlayingEmitsAtItsRateOnGameTime) {
  EXPECT_TRUE(system_.isPlaying()) << "plays on awake";
  engine_.RunFor(1.0);
  EXPECT_NEAR(system_.particleCount(), 20, 1);
  Time::timeScale = 0;
  engine_.RunFor(1.0);
  EXPECT_NEAR(system_.particleCount(), 20, 1) << "paused: frozen";
  Time::timeScale = 1;
}

TEST_F(Particles, StoppedSystemLetsItsParticlesFadeOut) {
  engine_.RunFor(0.5);
  system_.Stop();
  EXPECT_FALSE(system_.isPlaying());
  EXPECT_TRUE(system_.IsAlive());
  const int left = system_.particleCount();
  EXPECT_GT(left, 0);
  engine_.RunFor(1.0);
  EXPECT_EQ(system_.particleCount(), left) << "no new ones, none old enough to go";
  engine_.RunFor(1.1);
  EXPECT_EQ(system_.particleCount(), 0);
  EXPECT_FALSE(system_.IsAlive());

  system_.Play();
  engine_.RunFor(0.5);
  system_.Stop(true);
  EXPECT_EQ(system_.particleCount(), 0);
}

TEST_F(Particles, NeverMoreThanMaxParticles) {
  system_.maxParticles = 5;
  system_.Emit(50);
  engine_.RunFor(1.0);
  EXPECT_EQ(system_.particleCount(), 5);
}

TEST_F(Particles, ParticlesStayInTheWorldWhileTheEmitterMovesOn) {
  system_.Stop();
  system_.startSpeed = 0;
  system_.shapeRadius = 0;
  system_.gravity = {0, -10, 0};
  system_.Emit(1);
  system_.transform().SetPosition({5, 0, 0});
  engine_.RunFor(0.5);
  ASSERT_EQ(system_.particleCount(), 1);
  const Vector3 p = system_.particles().front().position;
  EXPECT_NEAR(p.x, 0, 1e-5f);
  EXPECT_LT(p.y, -1.0f);
}

}  // namespace
