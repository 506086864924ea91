#pragma once

#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/particles/Particle.h"
#include "engine/scene/Component.h"

namespace engine {

class AnimationSystem;

// A particle effect with a main duration. While playing it emits a burst at the start of each
// cycle and a steady rate during it, for `_duration` seconds (again and again when looping).
// Particles leave from the object's position in a cone around its up direction and live in a
// fixed pool of `_maxParticles`, so a frame allocates nothing; a full pool drops new ones.
// Activating the object plays it when `_playOnAwake`; deactivating it stops and clears it.
//
// Advanced by the scene's animation system, after the animators. Its own seeded generator
// keeps the game's random draws untouched by effects.
class ParticleEmitter final : public Component {
 public:
  ~ParticleEmitter() override;

  void Describe(Fields& fields) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The main duration in seconds: one emission cycle.
  [[nodiscard]] float Duration() const { return _duration; }
  [[nodiscard]] bool Looping() const { return _looping; }

  // Starts a cycle from its beginning (its burst comes at once).
  void Play();
  // Ends the emission; live particles play out.
  void Stop();
  void Clear() { _count = 0; }
  // Emitting, or particles still alive.
  [[nodiscard]] bool IsPlaying() const { return _emitting || _count > 0; }
  [[nodiscard]] bool IsEmitting() const { return _emitting; }

  [[nodiscard]] std::span<const Particle> Particles() const { return {_particles.data(), _count}; }

  // One frame of the effect; the animation system calls it while the emitter is active.
  void Simulate(float deltaTime);

 private:
  friend class AnimationSystem;

  void Emit(int count);
  void ForgetSystem() { _system = nullptr; }

  float _duration = 1.0f;
  bool _looping = false;
  bool _playOnAwake = true;
  int _burstCount = 0;
  float _rateOverTime = 10.0f;  // particles per second
  float _lifetime = 1.0f;
  float _speed = 1.0f;
  float _spreadAngle = 30.0f;  // degrees from the up direction
  glm::vec4 _startColor{1.0f};
  glm::vec4 _endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float _startSize = 0.2f;
  float _endSize = 0.0f;
  int _maxParticles = 64;

  std::vector<Particle> _particles;  // sized once; the first _count are alive
  std::size_t _count = 0;
  bool _emitting = false;
  float _time = 0.0f;
  float _emitDebt = 0.0f;  // fractional particles owed by the rate
  Random _random{0x5eedu};
  AnimationSystem* _system = nullptr;
};

}  // namespace engine
