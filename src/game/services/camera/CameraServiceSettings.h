#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string_view>

#include "engine/content/Record.h"

namespace zor::camera {

class CameraServiceSettings : public engine::Record {
 public:
  static constexpr std::string_view kRecordType = "CameraServiceSettings";

  void Describe(engine::Fields& fields) override;
  void Validate(engine::Fields& faults) override;

  // Where the camera stands while the armies fight.
  [[nodiscard]] glm::vec3 FightPosition() const { return _fightPosition; }
  // Seconds of each glide to the fight position and back.
  [[nodiscard]] float RepositionDuration() const { return _repositionDuration; }

 private:
  glm::vec3 _fightPosition{0.0f};
  float _repositionDuration = 1.0f;
};

}  // namespace zor::camera
