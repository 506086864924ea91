#pragma once

#include <string_view>

#include "engine/content/Record.h"
#include "engine/scene/Fields.h"
#include "game/features/powerups/PowerUpType.h"

namespace zor::powerups {

// One kind of pick-up.
class PowerUpModel : public engine::Record {
 public:
  static constexpr std::string_view kRecordType = "PowerUpModel";

  void Describe(engine::Fields& fields) override;
  void Validate(engine::Fields& faults) override;

  // Template of the pick-up's scene object; its root carries a PowerUpView.
  [[nodiscard]] const engine::TemplateRef& Prefab() const { return _prefab; }
  [[nodiscard]] PowerUpType Type() const { return _type; }

 private:
  engine::TemplateRef _prefab;
  PowerUpType _type = PowerUpType::PLUS_ONE;
};

}  // namespace zor::powerups
