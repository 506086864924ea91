#pragma once

#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

#include "engine/content/Record.h"

namespace zor::buildings {

// How building views scale in when placed.
class BuildingViewSettings : public engine::Record {
 public:
  static constexpr std::string_view kRecordType = "BuildingViewSettings";

  void Describe(engine::Fields& fields) override;
  void Validate(engine::Fields& faults) override;

  [[nodiscard]] float ScaleAnimationDuration() const { return _scaleAnimationDuration; }
  // The scale factor at a progress value: linear between the authored (progress, factor)
  // keys, the first or last factor outside them, 1 without keys.
  [[nodiscard]] float ScaleAnimationCurve(float progress) const;

 private:
  float _scaleAnimationDuration = 0.0f;
  std::vector<glm::vec2> _scaleAnimationCurve;
};

}  // namespace zor::buildings
