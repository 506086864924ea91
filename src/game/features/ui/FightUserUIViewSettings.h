#pragma once

#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "engine/content/Record.h"

namespace zor::ui {

// How both fighters' power bars look: a bar refills at every multiple of its threshold and
// moves one colour further along the list each time.
class FightUserUIViewSettings : public engine::Record {
 public:
  static constexpr std::string_view kRecordType = "FightUserUIViewSettings";

  void Describe(engine::Fields& f) override;
  void Validate(engine::Fields& f) override;

  [[nodiscard]] const std::vector<glm::vec4>& PowerColors() const { return _powerColors; }
  [[nodiscard]] float HealthThreshold() const { return _healthThreshold; }
  [[nodiscard]] float DamageThreshold() const { return _damageThreshold; }

 private:
  std::vector<glm::vec4> _powerColors;
  float _healthThreshold = 100.0f;
  float _damageThreshold = 100.0f;
};

}  // namespace zor::ui
