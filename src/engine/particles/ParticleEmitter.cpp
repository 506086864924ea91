/*
 * Runs a particle effect in a fixed pool whose first `_count` entries are alive. Play resets the
 * cycle clock and fires the burst; each Simulate then ages and moves the live particles and, while
 * emitting, adds new ones through Emit. Awake has to size the pool first, since an empty pool
 * emits nothing. Stop ends emission only, so live particles go on in later Simulate calls.
 */
#include "engine/particles/ParticleEmitter.h"

#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr int kMostParticles = 10000;

}  // namespace

ParticleEmitter::~ParticleEmitter() {
  if (_system != nullptr) _system->Remove(*this);
}

void ParticleEmitter::Describe(Fields& fields) {
  fields.Field("_duration", _duration);
  fields.Field("_looping", _looping);
  fields.Field("_playOnAwake", _playOnAwake);
  fields.Field("_burstCount", _burstCount);
  fields.Field("_rateOverTime", _rateOverTime);
  fields.Field("_lifetime", _lifetime);
  fields.Field("_speed", _speed);
  fields.Field("_spreadAngle", _spreadAngle);
  fields.Field("_startColor", _startColor);
  fields.Field("_endColor", _endColor);
  fields.Field("_startSize", _startSize);
  fields.Field("_endSize", _endSize);
  fields.Field("_maxParticles", _maxParticles);
  if (!fields.IsReading()) return;
  // Negated so that NaN fails too; a zero lifetime would be a divisor in Simulate.
  if (!(_duration > 0.0f)) fields.Fault("_duration", "must be greater than 0");
  if (!(_lifetime > 0.0f)) fields.Fault("_lifetime", "must be greater than 0");
  if (_burstCount < 0) fields.Fault("_burstCount", "must not be negative");
  if (!(_rateOverTime >= 0.0f)) fields.Fault("_rateOverTime", "must not be negative");
  if (_maxParticles < 1 || _maxParticles > kMostParticles)
    fields.Fault("_maxParticles", "must be in 1..10000");
}

void ParticleEmitter::Awake() {
  _particles.resize(static_cast<std::size_t>(_maxParticles));
  AnimationSystem* system = GetScene().Context().animation;
  if (system != nullptr) system->Add(*this);
}

void ParticleEmitter::OnEnable() {
  if (_playOnAwake) Play();
}

void ParticleEmitter::OnDisable() {
  Stop();
  Clear();
}

void ParticleEmitter::OnDestroy() {
  if (_system != nullptr) _system->Remove(*this);
}

void ParticleEmitter::Play() {
  _emitting = true;
  _time = 0.0f;
  _emitDebt = 0.0f;
  Emit(_burstCount);
}

void ParticleEmitter::Stop() { _emitting = false; }

void ParticleEmitter::Simulate(float deltaTime) {
  for (std::size_t i = 0; i < _count;) {
    Particle& p = _particles[i];
    p.age += deltaTime;
    if (p.age >= p.lifetime) {
      // The last live particle fills the gap and `i` stays put, so the moved one is aged this
      // frame too.
      p = _particles[--_count];
      continue;
    }
    p.position += p.velocity * deltaTime;
    const float f = p.age / p.lifetime;
    p.color = _startColor + (_endColor - _startColor) * f;
    p.size = _startSize + (_endSize - _startSize) * f;
    ++i;
  }
  if (!_emitting) return;
  _time += deltaTime;
  _emitDebt += _rateOverTime * deltaTime;
  // Whole particles leave and the fraction carries over: at rate 10 and a step of 0.25 s the debt
  // is 2.5, so 2 leave and 0.5 stays; the next such step reaches 3.0 and emits 3.
  const float whole = std::floor(_emitDebt);
  _emitDebt -= whole;
  Emit(static_cast<int>(whole));
  if (_time < _duration) return;
  if (_looping) {
    // Subtracting keeps the overshoot, so cycles don't drift: 1.02 s into a 1 s cycle starts the
    // next at 0.02.
    _time -= _duration;
    Emit(_burstCount);
  } else {
    _emitting = false;
  }
}

void ParticleEmitter::Emit(int count) {
  if (count <= 0 || _particles.empty()) return;
  const Transform& t = GetTransform();
  const glm::vec3 origin = t.Position();
  const glm::vec3 up = t.Up();
  const glm::vec3 right = t.Right();
  const glm::vec3 forward = t.Forward();
  for (int n = 0; n < count && _count < _particles.size(); ++n) {
    const float tilt = glm::radians(_random.NextFloat(0.0f, _spreadAngle));
    const float turn = glm::radians(_random.NextFloat(0.0f, 360.0f));
    // With unit, perpendicular axes the sum has length 1, so the speed is `_speed`: tilt 0 gives
    // up, tilt 90 with turn 0 gives right.
    const glm::vec3 direction =
        up * std::cos(tilt) + (right * std::cos(turn) + forward * std::sin(turn)) * std::sin(tilt);
    _particles[_count++] = {origin, direction * _speed, _startColor, _startSize, 0.0f, _lifetime};
  }
}

}  // namespace engine
