/*
 * Checks a particle system by counting live particles while game time runs, and by reading the
 * mesh it prepares for drawing. The tests change settings, emit or stop, then advance the engine
 * with RunFor, during which particles age and move. Expected counts follow from emission rate,
 * lifetime and elapsed time.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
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
  // 20 a second for 1 s gives 20, and none has reached the lifetime of 2 s. The margin of 1 allows
  // for how the rate falls on whole steps.
  EXPECT_NEAR(system_.particleCount(), 20, 1);
  Time::timeScale = 0;
  engine_.RunFor(1.0);
  EXPECT_NEAR(system_.particleCount(), 20, 1) << "paused: frozen";
  // The time scale is static, so it is put back for the tests that follow.
  Time::timeScale = 1;
}

TEST_F(Particles, StoppedSystemLetsItsParticlesFadeOut) {
  engine_.RunFor(0.5);
  system_.Stop();
  EXPECT_FALSE(system_.isPlaying());
  EXPECT_TRUE(system_.IsAlive());
  const int left = system_.particleCount();
  EXPECT_GT(left, 0);
  // After this second the oldest particle is about 1.5 s old, short of its 2 s. The further 1.1 s
  // below takes even the youngest past it.
  engine_.RunFor(1.0);
  EXPECT_EQ(system_.particleCount(), left) << "no new ones, none old enough to go";
  engine_.RunFor(1.1);
  EXPECT_EQ(system_.particleCount(), 0);
  EXPECT_FALSE(system_.IsAlive());

  system_.Play();
  engine_.RunFor(0.5);
  // With true, Stop drops the living particles at once instead of letting them run out.
  system_.Stop(true);
  EXPECT_EQ(system_.particleCount(), 0);
}

TEST_F(Particles, NeverMoreThanMaxParticles) {
  system_.maxParticles = 5;
  system_.Emit(50);
  // Steady emission goes on during this second, so the limit must hold for it as well as for the
  // burst.
  engine_.RunFor(1.0);
  EXPECT_EQ(system_.particleCount(), 5);
}

TEST_F(Particles, ParticlesStayInTheWorldWhileTheEmitterMovesOn) {
  system_.Stop();
  // With no speed and no radius the particle starts exactly at the emitter, so its x stays 0 when
  // the emitter goes to 5. Falling for 0.5 s covers about 10 * 0.25 / 2 = 1.25, hence the check
  // against -1.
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

TEST(ParticleMesh, EveryIndexPointsAtAVertexAsTheCountRisesAndFalls) {
  Engine engine;
  const Camera& camera = engine.scene().CreateGameObject("Camera").AddComponent<Camera>();
  auto& system = engine.scene().CreateGameObject("Runner").AddComponent<ParticleSystem>();
  system.Stop();
  system.startLifetime = 1;
  // Particles emitted, seconds run after, particles then alive: a burst, a few after it has died
  // out, a larger one, and the few gone again.
  struct Step {
    int emit;
    double run;
    int alive;
  };
  // With a lifetime of 1 s, the 40 are 1.1 s old and gone after the second step, leaving 5. Those
  // are 0.7 s old beside the 60 new ones, then 1.05 s old and gone, leaving 60.
  for (const Step step : {Step{40, 0.5, 40}, Step{5, 0.6, 5}, Step{60, 0.1, 65}, Step{0, 0.35, 60}}) {
    system.Emit(step.emit);
    engine.RunFor(step.run);
    ASSERT_EQ(system.particleCount(), step.alive);
    DrawCall draw;
    ASSERT_TRUE(system.PrepareDraw(camera, draw));
    const Mesh& mesh = *draw.mesh;
    const auto vertices = static_cast<size_t>(step.alive) * 4;
    SCOPED_TRACE(testing::Message() << step.alive << " particles");
    ASSERT_EQ(mesh.positions.size(), vertices);
    EXPECT_EQ(mesh.indices.size(), static_cast<size_t>(step.alive) * 6);
    EXPECT_EQ(mesh.subMeshes.at(0).indexCount, mesh.indices.size()) << "the whole index list is drawn";
    // When the count falls from 40 to 5 the vertices shrink from 160 to 20, so an index left over
    // from the larger mesh would point past the end.
    for (const uint32_t index : mesh.indices) ASSERT_LT(index, vertices);
  }
}

}  // namespace
