#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEmitter.h"

namespace engine {

AnimationSystem::~AnimationSystem() {
  for (Animator* animator : _animators) animator->ForgetSystem();
  for (ParticleEmitter* emitter : _emitters) emitter->ForgetSystem();
}

void AnimationSystem::Step(float deltaTime, float /*unscaledDeltaTime*/) {
  for (Animator* animator : _animators) {
    if (animator->IsActiveAndEnabled()) animator->Advance(deltaTime);
  }
  for (ParticleEmitter* emitter : _emitters) {
    if (emitter->IsActiveAndEnabled()) emitter->Simulate(deltaTime);
  }
}

void AnimationSystem::Add(Animator& animator) {
  animator._system = this;
  _animators.push_back(&animator);
}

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
