/*
 * Exchanges a state's fields with its authored data and folds a running normalised time back into
 * the clip.
 */
#include "engine/animation/AnimatorState.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"

namespace engine {

void AnimatorState::Describe(Fields& fields) {
  fields.Field("_name", name);
  fields.Field("_length", length);
  fields.Field("_loop", loop);
  fields.Field("_channels", channels);
  if (!fields.IsReading()) return;
  if (name.empty()) fields.Fault("_name", "a state needs a name");
  // Negated so that NaN is faulted too.
  if (!(length > 0.0f)) fields.Fault("_length", "must be greater than 0");
}

float AnimatorState::ClipTime(float normalizedTime, bool loop) {
  if (!loop) return std::min(normalizedTime, 1.0f);
  // 2.25 gives 0.25, and exactly 1 gives 0, the start again.
  return normalizedTime - std::floor(normalizedTime);
}

}  // namespace engine
