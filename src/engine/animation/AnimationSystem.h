#pragma once

#include <memory>
#include <vector>

#include "engine/animation/AnimationChannel.h"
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

  using Keys = std::vector<AnimationChannel::Key>;
  // The one copy of these keys (same bits) that every animator of the scene shares, so copies
  // of a template sample from memory that stays in cache.
  std::shared_ptr<const Keys> Shared(Keys keys);
  void Add(Animator& animator);
  void Remove(Animator& animator);
  void Add(ParticleEmitter& emitter);
  void Remove(ParticleEmitter& emitter);

  std::vector<Animator*> _animators;
  std::vector<ParticleEmitter*> _emitters;
  std::vector<std::shared_ptr<const Keys>> _sharedKeys;  // few: one per animated template
};

}  // namespace engine
