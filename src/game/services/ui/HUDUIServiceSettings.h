/*
 * Holds the references the HUD builds its screens from, as one content record. Describe exposes
 * the private members by name, Validate reports the required ones that are missing, and the const
 * getters hand them out. Screens come in two forms: a shared settings record, which is null until
 * set, and a template reference held by value, which tests false while empty.
 */
#pragma once

#include <memory>
#include <string_view>

#include "engine/content/Record.h"
#include "engine/scene/Fields.h"

namespace zor::ui {

// Forward declarations are enough here, since std::shared_ptr can hold an incomplete type; the
// .cpp includes the full definitions. This keeps the view settings headers out of the files that
// include this one.
class AddedUnitTextUIViewSettings;
class CantAffordEffectUIViewSettings;
class ClassChangeUIViewSettings;
class DamageAddedUIViewSettings;
class DamageTakenTextUIViewSettings;
class EconomyBuildingTokensAddedEffectUIViewSettings;
class FightUIViewSettings;
class HealthAddedUIViewSettings;
class HUDUIViewSettings;
class MatchmakingUIViewSettings;

// Every screen the HUD makes: their settings or templates, and one record per floating text.
class HUDUIServiceSettings : public engine::Record {
 public:
  static constexpr std::string_view kRecordType = "HUDUIServiceSettings";

  void Describe(engine::Fields& f) override;
  void Validate(engine::Fields& f) override;

  // The ui:: prefix is needed: inside the class the plain name HUDUIViewSettings means this
  // getter, which hides the type of the same name. The same holds for the other getters named
  // after their type. The returned reference lives only as long as the record, so a caller that
  // needs the settings longer must copy the shared_ptr.
  [[nodiscard]] const std::shared_ptr<ui::HUDUIViewSettings>& HUDUIViewSettings() const {
    return _hudUIViewSettings;
  }
  [[nodiscard]] const std::shared_ptr<ui::FightUIViewSettings>& FightUIViewSettings() const {
    return _fightUIViewSettings;
  }
  [[nodiscard]] const std::shared_ptr<ui::MatchmakingUIViewSettings>& MatchmakingUIViewSettings()
      const {
    return _matchmakingUIViewSettings;
  }
  // Refers to the record's own member, without a copy. Validate requires this template and the
  // defeat one, so both are set in a record without faults.
  [[nodiscard]] const engine::TemplateRef& VictoryUIViewPrefab() const {
    return _victoryUIViewPrefab;
  }
  [[nodiscard]] const engine::TemplateRef& DefeatUIViewPrefab() const {
    return _defeatUIViewPrefab;
  }
  // Optional: without it no first-match hints are shown.
  [[nodiscard]] const engine::TemplateRef& HintUIViewPrefab() const { return _hintUIViewPrefab; }
  // Optional: without it holding a card or a piece shows nothing.
  [[nodiscard]] const engine::TemplateRef& TooltipUIViewPrefab() const {
    return _tooltipUIViewPrefab;
  }
  [[nodiscard]] const std::shared_ptr<ui::AddedUnitTextUIViewSettings>&
  AddedUnitTextUIViewSettings() const {
    return _addedUnitTextUIViewSettings;
  }
  [[nodiscard]] const std::shared_ptr<ui::CantAffordEffectUIViewSettings>&
  CantAffordEffectUIViewSettings() const {
    return _cantAffordEffectUIViewSettings;
  }
  [[nodiscard]] const std::shared_ptr<ui::ClassChangeUIViewSettings>& ClassChangeUIViewSettings()
      const {
    return _classChangeUIViewSettings;
  }
  [[nodiscard]] const std::shared_ptr<ui::DamageTakenTextUIViewSettings>&
  DamageTakenTextUIViewSettings() const {
    return _damageTakenTextUIViewSettings;
  }
  [[nodiscard]] const std::shared_ptr<ui::EconomyBuildingTokensAddedEffectUIViewSettings>&
  EconomyBuildingTokensAddedEffectUIViewSettings() const {
    return _economyBuildingTokensAddedEffectUIViewSettings;
  }
  [[nodiscard]] const std::shared_ptr<ui::HealthAddedUIViewSettings>& HealthAddedUIViewSettings()
      const {
    return _healthAddedUIViewSettings;
  }
  [[nodiscard]] const std::shared_ptr<ui::DamageAddedUIViewSettings>& DamageAddedUIViewSettings()
      const {
    return _damageAddedUIViewSettings;
  }

 private:
  std::shared_ptr<ui::HUDUIViewSettings> _hudUIViewSettings;
  std::shared_ptr<ui::FightUIViewSettings> _fightUIViewSettings;
  std::shared_ptr<ui::MatchmakingUIViewSettings> _matchmakingUIViewSettings;
  engine::TemplateRef _victoryUIViewPrefab;
  engine::TemplateRef _defeatUIViewPrefab;
  // This and the tooltip template may stay empty without a fault, so code that uses them must test
  // them first.
  engine::TemplateRef _hintUIViewPrefab;
  engine::TemplateRef _tooltipUIViewPrefab;
  std::shared_ptr<ui::AddedUnitTextUIViewSettings> _addedUnitTextUIViewSettings;
  std::shared_ptr<ui::CantAffordEffectUIViewSettings> _cantAffordEffectUIViewSettings;
  std::shared_ptr<ui::ClassChangeUIViewSettings> _classChangeUIViewSettings;
  std::shared_ptr<ui::DamageTakenTextUIViewSettings> _damageTakenTextUIViewSettings;
  std::shared_ptr<ui::EconomyBuildingTokensAddedEffectUIViewSettings>
      _economyBuildingTokensAddedEffectUIViewSettings;
  std::shared_ptr<ui::HealthAddedUIViewSettings> _healthAddedUIViewSettings;
  std::shared_ptr<ui::DamageAddedUIViewSettings> _damageAddedUIViewSettings;
};

}  // namespace zor::ui
