#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace engine {

ParticleSystem::ParticleSystem() {
  SetSharedMaterial(std::make_shared<Material>("Particles/Soft"));
  mesh_.name = "Particles";
  mesh_.subMeshes = {{0, 0}};
}

void ParticleSystem::Awake() {
  // Seeded by name so each trail looks different yet a run looks the same every time.
  rng_ ^= static_cast<uint32_t>(std::hash<std::string>{}(gameObject().name()));
  if (rng_ == 0) rng_ = 1;
  particles_.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
  if (playOnAwake) Play();
}

void ParticleSystem::Play() { playing_ = true; }

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  emitCarry_ = 0;
  if (clear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

float ParticleSystem::NextFloat() {
  // xorshift32
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit(int count) {
  const Vector3 origin = transform().position();
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
    const float angle = NextFloat() * 6.2831853f;
    const float spread = shapeRadius * std::sqrt(NextFloat());
    const Vector3 offset{std::cos(angle) * spread, 0, std::sin(angle) * spread};
    const Vector3 direction = Normalized({NextFloat() * 2 - 1, 0.3f + NextFloat(), NextFloat() * 2 - 1});
    particles_.push_back({origin + offset, direction * startSpeed, 0, std::max(startLifetime, 1e-3f)});
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  emitCarry_ += emissionRate * dt;
  const int due = static_cast<int>(emitCarry_);
  emitCarry_ -= static_cast<float>(due);
  Emit(due);
}

void ParticleSystem::LateUpdate() {
  // Only the picture shows the dust; each system draws from its own random numbers, so a run that
  // draws nothing gives the same report without it.
  if (Engine::ComputesUnseen()) Simulate(Time::deltaTime);
}

void ParticleSystem::BuildQuads(const Camera& camera) {
  const size_t n = particles_.size();
  mesh_.positions.resize(n * 4);
  mesh_.uvs.resize(n * 4);
  mesh_.colors.resize(n * 4);
  mesh_.normals.resize(n * 4);
  // The index list follows the count: an index past the vertices makes the whole mesh undrawable.
  // Quads already listed keep their indices, so only a rising count writes new ones.
  mesh_.indices.resize(std::min(mesh_.indices.size(), n * 6));
  for (size_t i = mesh_.indices.size() / 6; i < n; ++i) {
    const auto v = static_cast<uint32_t>(i * 4);
    mesh_.indices.insert(mesh_.indices.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
  }
  const Vector3 right = camera.transform().right();
  const Vector3 up = camera.transform().up();
  const Vector3 normal = -camera.transform().forward();
  static constexpr Vector2 kCorners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  for (size_t i = 0; i < n; ++i) {
    const Particle& p = particles_[i];
    const float t = Clamp01(p.age / p.lifetime);
    const float size = startSize + (endSize - startSize) * t;
    const Color c{startColor.r, startColor.g, startColor.b, startColor.a * (1 - t)};
    for (size_t k = 0; k < 4; ++k) {
      mesh_.positions[i * 4 + k] = p.position + (right * kCorners[k].x + up * kCorners[k].y) * size;
      mesh_.uvs[i * 4 + k] = kCorners[k] + Vector2(0.5f);
      mesh_.colors[i * 4 + k] = c;
      mesh_.normals[i * 4 + k] = normal;
    }
  }
  mesh_.subMeshes[0] = {0, static_cast<uint32_t>(n * 6)};
  ++mesh_.version;
}

bool ParticleSystem::PrepareDraw(const Camera& camera, DrawCall& out) {
  if (particles_.empty()) return false;
  BuildQuads(camera);
  out = {&mesh_, Matrix4(1)};
  return true;
}

}  // namespace engine
