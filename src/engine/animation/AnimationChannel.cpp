/*
 * Reads and checks one animation channel and evaluates its keys by linear interpolation.
 */
#include "engine/animation/AnimationChannel.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace engine {

void AnimationChannel::Key::Describe(Fields& fields) {
  fields.Field("_time", time);
  fields.Field("_value", value);
}

void AnimationChannel::Describe(Fields& fields) {
  fields.Field("_target", target);
  fields.Field("_property", property, {"Offset", "Rotation", "Scale"});
  fields.Field("_keys", keys);
  if (!fields.IsReading()) return;
  if (keys.empty()) fields.Fault("_keys", "needs at least one key");
  // Equal neighbouring times pass. The loop stops at the first decrease, so a list gets one such
  // fault.
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (keys[i].time < keys[i - 1].time) {
      fields.Fault("_keys", "key times must not decrease");
      break;
    }
  }
}

glm::vec3 AnimationChannel::Sample(std::span<const Key> keys, Property property, float t) {
  if (keys.empty()) return property == Property::Scale ? glm::vec3(1.0f) : glm::vec3(0.0f);
  if (t <= keys.front().time) return keys.front().value;
  // Finds the first key not before t. Keys at 0.2 with value 0 and at 0.6 with value 8 give f =
  // 0.25 and a result of 2 at t = 0.3. Of two keys at 0.5, t = 0.5 gives the first and later times
  // start from the second, which makes a jump.
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key& next = keys[i];
    if (t > next.time) continue;
    const Key& previous = keys[i - 1];
    const float span = next.time - previous.time;
    const float f = span > 0.0f ? (t - previous.time) / span : 1.0f;
    return previous.value + (next.value - previous.value) * f;
  }
  return keys.back().value;
}

}  // namespace engine
