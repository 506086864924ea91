#pragma once

#include <vector>

namespace zor::core {

// One key of a keyed curve: its point, the slopes on either side and how far along them the
// Bezier control points lie, as a share of the segment's length in time.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
  float inWeight = 1.0f / 3.0f;
  float outWeight = 1.0f / 3.0f;
};

// A keyed curve whose segments are weighted cubic Beziers.
class AnimationCurve {
 public:
  void SetKeys(std::vector<Keyframe> keys) { _keys = std::move(keys); }
  [[nodiscard]] const std::vector<Keyframe>& Keys() const { return _keys; }

  // Holds the first value before the first key and the last after the last.
  [[nodiscard]] float Evaluate(float time) const;

 private:
  std::vector<Keyframe> _keys;
};

}  // namespace zor::core
