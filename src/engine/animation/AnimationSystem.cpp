/*
 * Keeps the lists of awake animators and particle emitters, steps them and lets animators share
 * identical key data. Add and Remove keep each list and the member's `_system` pointer in step,
 * and the destructor calls ForgetSystem on those still listed.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>
#include <cstring>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEmitter.h"

namespace engine {

AnimationSystem::~AnimationSystem() {
  for (Animator* animator : _animators) animator->ForgetSystem();
  for (ParticleEmitter* emitter : _emitters) emitter->ForgetSystem();
}

// Add and Remove change the vectors walked here, so nothing called from the loops may wake or
// destroy an animator or emitter.
void AnimationSystem::Step(float deltaTime, float /*unscaledDeltaTime*/) {
  for (Animator* animator : _animators) {
    if (animator->IsActiveAndEnabled()) animator->Advance(deltaTime);
  }
  for (ParticleEmitter* emitter : _emitters) {
    if (emitter->IsActiveAndEnabled()) emitter->Simulate(deltaTime);
  }
}

// Compares bits, not values, so 0.0 and -0.0 make separate copies. The size assertion rules out
// padding bytes, which could make equal keys differ.
std::shared_ptr<const AnimationSystem::Keys> AnimationSystem::Shared(Keys keys) {
  static_assert(sizeof(AnimationChannel::Key) == 4 * sizeof(float), "keys compare as bytes");
  for (const std::shared_ptr<const Keys>& shared : _sharedKeys) {
    if (shared->size() == keys.size() &&
        (keys.empty() || std::memcmp(shared->data(), keys.data(),
                                     keys.size() * sizeof(AnimationChannel::Key)) == 0)) {
      return shared;
    }
  }
  return _sharedKeys.emplace_back(std::make_shared<const Keys>(std::move(keys)));
}

void AnimationSystem::Add(Animator& animator) {
  animator._system = this;
  _animators.push_back(&animator);
}

// Clearing `_system` matters because an animator asks for removal in OnDestroy and again in its
// destructor; the second time it finds null and skips the call.
void AnimationSystem::Remove(Animator& animator) {
  animator._system = nullptr;
  std::erase(_animators, &animator);
}

void AnimationSystem::Add(ParticleEmitter& emitter) {
  emitter._system = this;
  _emitters.push_back(&emitter);
}

void AnimationSystem::Remove(ParticleEmitter& emitter) {
  emitter._system = nullptr;
  std::erase(_emitters, &emitter);
}

}  // namespace engine
