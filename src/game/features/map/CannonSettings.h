#pragma once

#include <glm/vec3.hpp>
#include <string_view>

#include "engine/content/Record.h"

namespace zor::maps {

// The shape of the cannon's queue: a first leg from the queue start, turning at place
// `Threshold` into a second leg.
class CannonSettings : public engine::Record {
 public:
  static constexpr std::string_view kRecordType = "CannonSettings";

  void Describe(engine::Fields& fields) override;
  void Validate(engine::Fields& faults) override;

  [[nodiscard]] const glm::vec3& QueueDirection() const { return _queueDirection; }
  // Euler degrees of a unit standing in the first leg.
  [[nodiscard]] const glm::vec3& QueueEulerRotation() const { return _queueEulerRotation; }
  // Index of the last place of the first leg (the corner).
  [[nodiscard]] int Threshold() const { return _threshold; }
  [[nodiscard]] const glm::vec3& QueueOtherDirection() const { return _queueOtherDirection; }
  [[nodiscard]] const glm::vec3& QueueOtherEulerRotation() const {
    return _queueOtherEulerRotation;
  }

 private:
  glm::vec3 _queueDirection{0.0f};
  glm::vec3 _queueEulerRotation{0.0f};
  int _threshold = 0;
  glm::vec3 _queueOtherDirection{0.0f};
  glm::vec3 _queueOtherEulerRotation{0.0f};
};

}  // namespace zor::maps
