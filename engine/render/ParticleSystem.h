#pragma once
// A small CPU particle system (dust trails, puffs): particles are emitted at the object's position
// into world space, move, fall with gravity and fade out; simulated in LateUpdate on scaled time,
// so a paused game freezes them. Drawn as soft camera-facing quads, blended.
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystem : public Renderer {
 public:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    /// Seconds lived and seconds it lives in all.
    float age;
    float lifetime;
  };

  /// Particles emitted per second of game time while playing.
  float emissionRate = 20;
  /// Seconds each particle lives.
  float startLifetime = 0.8f;
  /// Quad size in world units at birth and at death (it grows or shrinks in between).
  float startSize = 0.25f;
  float endSize = 0.6f;
  /// Colour at birth; the opacity fades to 0 over the particle's life.
  Color startColor{0.62f, 0.55f, 0.45f, 0.5f};
  /// Speed at birth in world units per second, in a random upward direction.
  float startSpeed = 0.4f;
  /// Particles start anywhere within this radius of the object.
  float shapeRadius = 0.15f;
  /// Acceleration in world units per second squared.
  Vector3 gravity{0, 0, 0};
  /// Particles alive at once at most.
  int maxParticles = 128;
  /// Starts playing when the component wakes.
  bool playOnAwake = true;

  /// Starts with its own "Particles/Soft" material.
  ParticleSystem();

  /// Starts (or keeps) emitting.
  void Play();
  /// Stops emitting; living particles fade out unless clear is set.
  void Stop(bool clear = false);
  /// Removes every particle now.
  void Clear();
  /// Emits count particles at once (playing or not), up to maxParticles.
  void Emit(int count);
  /// Advances the particles by dt seconds and emits what the rate asks for.
  void Simulate(float dt);

  /// Emitting (between Play and Stop).
  bool isPlaying() const { return playing_; }
  /// Playing, or particles still alive.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  /// The living particles; valid until the next Simulate, Emit or Clear.
  const std::vector<Particle>& particles() const { return particles_; }

  void Awake() override;
  void LateUpdate() override;
  bool PrepareDraw(const Camera& camera, DrawCall& out) override;

 private:
  float NextFloat();  // 0..1, from the system's own generator
  void BuildQuads(const Camera& camera);

  std::vector<Particle> particles_;
  bool playing_ = false;
  float emitCarry_ = 0;
  // Its own generator: visual noise must not draw from the game's random sequence.
  uint32_t rng_ = 0x9E3779B9u;
  Mesh mesh_;
};

}  // namespace engine
