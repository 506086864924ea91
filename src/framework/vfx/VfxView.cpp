/*
 * Runs one pooled effect from Init to Hide. Init resets the state left by the previous use,
 * registers for ticks if the effect is timed or follows something, and shows it. Tick then moves
 * it and counts down until it calls Hide, which queues the view in the pool given to Init. The
 * registered flag ties these together, so that Hide and the destructor unregister only a view that
 * is on the tick list.
 */
#include "framework/vfx/VfxView.h"

#include <stdexcept>
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "framework/core/TickService.h"

namespace zor::vfx {

VfxView::~VfxView() {
  // A followed object takes its effects with it when destroyed; the tick list must not keep
  // them.
  if (_isRegisteredTickable) core::TickService::UnregisterTickable(this);
}

void VfxView::Describe(engine::Fields& fields) { fields.Field("_particleSystem", _particleSystem); }

VfxView& VfxView::Init(const VfxViewParams& params, Pool& pool) {
  _transform = &GetTransform();
  _prefab = params.Prefab;
  _followTarget = params.FollowTarget;
  _followTargetOffset = params.FollowTargetOffset;
  _transform->SetPosition(params.TargetPosition);
  // glm takes w first, so the replacement with w = 1 is the identity rotation.
  const bool noRotation = params.TargetRotation == glm::quat(0.0f, 0.0f, 0.0f, 0.0f);
  _transform->SetRotation(noRotation ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : params.TargetRotation);
  // Remembered apart from the reference, so Tick can tell a lost target from one that was never
  // given.
  _shouldFollowTarget = static_cast<bool>(_followTarget);

  float duration = params.Duration;
  switch (params.DurationOption) {
    case VfxDurationOption::FOREVER:
      _hasTimer = false;
      _timer = 0.0f;
      // Without a target there is nothing to do per tick, so such an effect stays until Hide is
      // called from outside.
      if (_shouldFollowTarget) {
        _isRegisteredTickable = true;
        core::TickService::RegisterTickable(this);
      }
      break;
    case VfxDurationOption::PARTICLE_SYSTEM_DURATION:
      // Replaces params.Duration, which is ignored for this option.
      duration = _particleSystem->Duration();
      [[fallthrough]];
    case VfxDurationOption::FIXED_DURATION:
      _timer = duration;
      _hasTimer = true;
      _isRegisteredTickable = true;
      core::TickService::RegisterTickable(this);
      break;
    default:
      throw std::out_of_range("VfxView::Init: duration option " +
                              std::to_string(static_cast<int>(params.DurationOption)) +
                              " is not FIXED_DURATION, PARTICLE_SYSTEM_DURATION or FOREVER");
  }

  _pool = &pool;
  engine::GameObject* target = _followTarget.Get();
  _transform->SetParent(target != nullptr ? &target->GetTransform() : nullptr, true);
  Show();
  return *this;
}

void VfxView::Hide() {
  if (_pool != nullptr) _pool->emplace_back(this);
  GetTransform().SetParent(nullptr, true);
  if (_isRegisteredTickable) {
    _isRegisteredTickable = false;
    core::TickService::UnregisterTickable(this);
  }
  View::Hide();
}

void VfxView::Tick(float deltaTime, float /*unscaledDeltaTime*/) {
  if (_shouldFollowTarget) {
    engine::GameObject* target = _followTarget.Get();
    if (target == nullptr) {
      Hide();
      // Leaving here keeps an expired timer below from calling Hide again, which would queue the
      // view twice.
      return;
    }
    // The offset is added along world axes and does not turn with the target.
    _transform->SetPosition(target->GetTransform().Position() + _followTargetOffset);
  }
  if (_hasTimer) {
    // A duration of 0.5 with ticks of 0.2 ends on the third tick; a duration of 0 ends on the
    // first.
    _timer -= deltaTime;
    if (_timer <= 0.0f) Hide();
  }
}

}  // namespace zor::vfx
