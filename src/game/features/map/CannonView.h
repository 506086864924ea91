#pragma once

#include <functional>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace zor::core {
class ZorTimer;
}

namespace zor::maps {

// The cannon's object in a map template: the queue start, where shot units appear and which
// way they go, and the firing animation with the moment of the shot inside it.
class CannonView : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Validate(engine::Fields& faults) override;

  // World positions of the two point objects, read on every call.
  [[nodiscard]] glm::vec3 QueueStartPosition() const;
  [[nodiscard]] glm::vec3 FirePosition() const;
  [[nodiscard]] const glm::vec3& FireDirection() const { return _fireDirection; }
  // Seconds from the start of the firing animation to the shot.
  [[nodiscard]] float FireAnimationFireThreshold() const { return _fireAnimationFireThreshold; }

  // Plays "Fire" and calls `fire` once, `_fireAnimationFireThreshold` seconds of scaled time
  // later, unless StopFireTimer comes first. The animation ends on its own timer either way.
  void PlayAnimation(std::function<void()> fire);
  // Cancels the pending shot, if any; a shot that already happened is not undone.
  void StopFireTimer();

 private:
  engine::Ref<engine::Animator> _animator;
  float _fireAnimationFireThreshold = 0.0f;
  float _fireAnimationDuration = 0.0f;
  engine::Ref<engine::GameObject> _queueStart;
  engine::Ref<engine::GameObject> _firePosition;
  glm::vec3 _fireDirection{0.0f, 0.0f, 1.0f};
  core::ZorTimer* _fireTimer = nullptr;  // pooled; stopping it only works for this view's use
};

}  // namespace zor::maps
