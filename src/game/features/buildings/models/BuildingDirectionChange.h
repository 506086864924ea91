#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Fields;
}

namespace zor::buildings {

// One row of a bumper's turning table.
class BuildingDirectionChange {
 public:
  BuildingDirectionChange() = default;
  BuildingDirectionChange(const glm::vec3& current, const glm::vec3& next, bool isTape)
      : _current(current), _next(next), _isTape(isTape) {}

  void Describe(engine::Fields& fields);

  [[nodiscard]] const glm::vec3& Current() const { return _current; }
  [[nodiscard]] const glm::vec3& Next() const { return _next; }
  [[nodiscard]] bool IsTape() const { return _isTape; }

  // Whether a unit moving along `direction` is turned by this row.
  [[nodiscard]] bool AppliesTo(const glm::vec3& direction) const;

 private:
  glm::vec3 _current{0.0f};
  glm::vec3 _next{0.0f};
  bool _isTape = false;
};

}  // namespace zor::buildings
