#pragma once

#include <glm/glm.hpp>

namespace engine {
class Fields;
}

namespace engine::physics {

// The outline of a collider in the board plane, in world units in its object's frame (x and z;
// the object's yaw turns it, its scale does not).
struct ColliderShape {
  enum class Kind { Circle, Box };

  Kind kind = Kind::Circle;
  float radius = 0.5f;         // Circle
  glm::vec2 size{1.0f, 1.0f};  // Box: full width along x and depth along z
  glm::vec2 center{0.0f};      // offset from the object's position, along its x and z

  void Describe(Fields& fields);
  // The least width across the shape: what a step must stay below so it cannot jump over it.
  [[nodiscard]] float ThinnestExtent() const;
};

}  // namespace engine::physics
