#pragma once

#include <vector>

#include "engine/scene/SceneSystem.h"

namespace engine {

class Animator;
class ParticleEmitter;

// Advances the scene's animators, then its particle emitters, once a frame in the late phase,
// in the order they woke; only those active and enabled.
//
// Wiring: the owner puts it in the scene context (`animation`) before objects with animators or
// emitters are made, and adds it as a Late system. Either it or the scene may go first.
class AnimationSystem final : public SceneSystem {
 public:
  AnimationSystem() = default;
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;
  ~AnimationSystem() override;

  void Step(float deltaTime, float unscaledDeltaTime) override;

 private:
  friend class Animator;
  friend class ParticleEmitter;

  void Add(Animator& animator);
  void Remove(Animator& animator);
  void Add(ParticleEmitter& emitter);
  void Remove(ParticleEmitter& emitter);

  std::vector<Animator*> _animators;
  std::vector<ParticleEmitter*> _emitters;
};

}  // namespace engine
