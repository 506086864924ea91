#pragma once

#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class Fields;
class GameObject;

// One animated property of one object over a state's normalised time, keyed and interpolated
// linearly. Values are relative to the object's authored placement (taken when the animator
// woke): an offset added to its local position, Euler degrees turned on top of its local
// rotation, or factors of its local scale. The channel owns that property while its state
// plays, so animate parts (children of a view), not objects the game places itself.
struct AnimationChannel {
  enum class Property { Offset, Rotation, Scale };

  struct Key {
    float time = 0.0f;  // normalised, 0..1
    glm::vec3 value{0.0f};
    void Describe(Fields& fields);
  };

  Ref<GameObject> target;  // empty: the animator's own object
  Property property = Property::Offset;
  std::vector<Key> keys;  // in time order

  void Describe(Fields& fields);
  // The value of `keys` (in time order) at normalised time t: held before the first key and
  // after the last; without keys, the property's neutral value.
  [[nodiscard]] static glm::vec3 Sample(std::span<const Key> keys, Property property, float t);
};

}  // namespace engine
