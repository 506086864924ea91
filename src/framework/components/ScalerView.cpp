#include "framework/components/ScalerView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/ZorTimer.h"
#include "framework/tween/AnimationHelper.h"

namespace zor::core {
namespace {
constexpr float kGrownScale = 1.2f;
constexpr float kScaleDuration = 0.2f;
}  // namespace

void ScalerView::Awake() { _initialScale = GetTransform().LocalScale(); }

void ScalerView::Scale(bool up) {
  // The timer is pooled: Stop only ends it while this view still owns it.
  if (_ongoingScaleCoroutine != nullptr) _ongoingScaleCoroutine->Stop(&GetGameObject());
  _ongoingScaleCoroutine = AnimationHelper::ScaleTransformOverTime(
      GetGameObject(), _initialScale, _initialScale * (up ? kGrownScale : 1.0f), kScaleDuration);
}

}  // namespace zor::core
