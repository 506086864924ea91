/*
 * Registers the pick-up content types and checks that each class pick-up has a unit kind to
 * upgrade to. The check compares two kinds of settings record, so it works on the whole content
 * instead of inside one record's Validate.
 */
#include "game/features/powerups/PowerUpContent.h"

#include <algorithm>
#include <string>

#include "engine/content/Content.h"
#include "game/features/powerups/PowerUpModel.h"
#include "game/features/powerups/PowerUpServiceSettings.h"
#include "game/features/powerups/PowerUpView.h"
#include "game/features/units/UnitModel.h"
#include "game/features/units/UnitServiceSettings.h"

namespace zor::powerups {

void RegisterPowerUpContent(engine::Content& content) {
  content.RegisterRecord<PowerUpModel>();
  content.RegisterRecord<PowerUpServiceSettings>();
  content.Components().Register<PowerUpView>("PowerUpView");
}

void CheckPowerUpContent(const engine::Content& content, engine::ContentErrors& errors) {
  // Every pairing of the two settings records is checked, so one pick-up kind is reported once for
  // each unit settings record that lacks its class.
  for (const auto& powerUps : content.All<PowerUpServiceSettings>()) {
    for (const auto& unitSettings : content.All<units::UnitServiceSettings>()) {
      const auto& kinds = unitSettings->UnitModels();
      for (std::size_t i = 0; i < powerUps->Models().size(); ++i) {
        const auto& model = powerUps->Models()[i];
        // PLUS_ONE spawns a unit and needs no class; an empty entry has no type to read.
        if (!model || model->Type() == PowerUpType::PLUS_ONE) continue;
        // The cast relies on both enums giving a class the same number, so renumbering either one
        // breaks the match.
        const auto unitClass = static_cast<units::UnitClass>(static_cast<int>(model->Type()));
        const bool found = std::any_of(kinds.begin(), kinds.end(), [unitClass](const auto& kind) {
          return kind && kind->Class() == unitClass;
        });
        if (found) continue;
        errors.Error(content.FileOf(*powerUps), "_models[" + std::to_string(i) + "]",
                     "no kind of class " +
                         std::string(units::UnitClassNames()[static_cast<std::size_t>(unitClass)]) +
                         " in _unitModels of " + content.FileOf(*unitSettings));
      }
    }
  }
}

}  // namespace zor::powerups
