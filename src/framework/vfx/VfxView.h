#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Ref.h"
#include "framework/core/ITickable.h"
#include "framework/ui/View.h"
#include "framework/vfx/VfxViewParams.h"

namespace zor::vfx {

// One effect instance. Instances live in the pools of a VfxController, one first-in first-out
// queue per template, and are never destroyed by the pools: the controller takes the oldest
// hidden one or makes a new one, Hide puts it back. A timed or following effect ticks with
// TickService while shown.
class VfxView : public zor::core::View, public zor::core::ITickable {
 public:
  // Oldest first: a queue kept in a vector, since a deque used as a queue allocates as it
  // turns over.
  using Pool = std::vector<engine::Ref<VfxView>>;

  ~VfxView() override;

  void Describe(engine::Fields& fields) override;

  // Places and starts the effect under its follow target (or at the scene root) and shows it;
  // Hide returns it to `pool`. Throws std::out_of_range for a duration option outside the
  // enumeration, before anything is registered, parented or shown.
  VfxView& Init(const VfxViewParams& params, Pool& pool);
  // Back to its pool, to the scene root (so destroying a followed object leaves it alone),
  // unregistered and inactive.
  void Hide() override;
  void Tick(float deltaTime, float unscaledDeltaTime) override;

  [[nodiscard]] const engine::Template* Prefab() const { return _prefab; }
  [[nodiscard]] engine::ParticleEmitter* ParticleSystem() const { return _particleSystem.Get(); }
  [[nodiscard]] bool IsRegisteredTickable() const { return _isRegisteredTickable; }

 private:
  engine::Ref<engine::ParticleEmitter> _particleSystem;
  engine::Transform* _transform = nullptr;
  const engine::Template* _prefab = nullptr;
  Pool* _pool = nullptr;
  engine::Ref<engine::GameObject> _followTarget;
  glm::vec3 _followTargetOffset{0.0f};
  float _timer = 0.0f;
  bool _shouldFollowTarget = false;
  bool _hasTimer = false;
  bool _isRegisteredTickable = false;
};

}  // namespace zor::vfx
