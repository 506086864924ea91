/*
 * Holds the duration and the curve of the scale animation. Validate makes sure the keys are in
 * order, which the lookup in ScaleAnimationCurve relies on.
 */
#include "game/features/buildings/views/BuildingViewSettings.h"

#include "engine/scene/Fields.h"

namespace zor::buildings {

void BuildingViewSettings::Describe(engine::Fields& fields) {
  fields.Field("_scaleAnimationDuration", _scaleAnimationDuration);
  fields.Field("_scaleAnimationCurve", _scaleAnimationCurve);
}

void BuildingViewSettings::Validate(engine::Fields& faults) {
  if (_scaleAnimationDuration < 0.0f) faults.Fault("_scaleAnimationDuration", "must be at least 0");
  for (std::size_t i = 1; i < _scaleAnimationCurve.size(); ++i) {
    // Equal neighbours are a fault too, because the interpolation divides by the difference of
    // their progress values.
    if (_scaleAnimationCurve[i].x <= _scaleAnimationCurve[i - 1].x) {
      faults.Fault("_scaleAnimationCurve", "key progress values must increase");
      return;
    }
  }
}

float BuildingViewSettings::ScaleAnimationCurve(float progress) const {
  if (_scaleAnimationCurve.empty()) return 1.0f;
  if (progress <= _scaleAnimationCurve.front().x) return _scaleAnimationCurve.front().y;
  for (std::size_t i = 1; i < _scaleAnimationCurve.size(); ++i) {
    const glm::vec2& from = _scaleAnimationCurve[i - 1];
    const glm::vec2& to = _scaleAnimationCurve[i];
    // With keys (0, 0), (0.5, 1.2) and (1, 1), progress 0.75 falls in the second segment: 1.2 + (1
    // - 1.2) * 0.5 = 1.1.
    if (progress <= to.x) return from.y + (to.y - from.y) * ((progress - from.x) / (to.x - from.x));
  }
  return _scaleAnimationCurve.back().y;
}

}  // namespace zor::buildings
