/*
 * Evaluates a keyed curve by finding the segment that holds the time, solving that segment's cubic
 * Bezier in time for its parameter and reading the value at the same parameter.
 */
#include "framework/tween/AnimationCurve.h"

namespace zor::core {
namespace {

float Cubic(float p0, float c0, float c1, float p1, float s) {
  const float u = 1.0f - s;
  return u * u * u * p0 + 3.0f * u * u * s * c0 + 3.0f * u * s * s * c1 + s * s * s * p1;
}

}  // namespace

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0.0f;
  if (time <= _keys.front().time) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;
  // The clamps above leave a time strictly between the end keys, so the scan stops at a key and
  // a.time < time <= b.time keeps `span` above zero.
  std::size_t i = 1;
  while (_keys[i].time < time) ++i;
  const Keyframe& a = _keys[i - 1];
  const Keyframe& b = _keys[i];
  const float span = b.time - a.time;
  const float c0x = a.time + a.outWeight * span;
  const float c0y = a.value + a.outWeight * span * a.outTangent;
  const float c1x = b.time - b.inWeight * span;
  const float c1y = b.value - b.inWeight * span * b.inTangent;
  // x(s) rises with s on every curve made of increasing control points, so bisection finds it.
  float low = 0.0f;
  float high = 1.0f;
  for (int step = 0; step < 40; ++step) {
    const float mid = 0.5f * (low + high);
    if (Cubic(a.time, c0x, c1x, b.time, mid) < time) {
      low = mid;
    } else {
      high = mid;
    }
  }
  return Cubic(a.value, c0y, c1y, b.value, 0.5f * (low + high));
}

}  // namespace zor::core
