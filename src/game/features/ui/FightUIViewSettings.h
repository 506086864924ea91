/*
 * Holds what the fight screen is built from: the template to instantiate and a shared record with
 * the look of its fighters' power bars.
 */
#pragma once

#include <memory>
#include <string_view>

#include "engine/content/Record.h"
#include "engine/scene/Fields.h"

namespace zor::ui {

class FightUserUIViewSettings;

class FightUIViewSettings : public engine::Record {
 public:
  static constexpr std::string_view kRecordType = "FightUIViewSettings";

  void Describe(engine::Fields& f) override;
  void Validate(engine::Fields& f) override;

  [[nodiscard]] const engine::TemplateRef& Prefab() const { return _prefab; }
  // Inside the class this method's name hides the type of the same name, so the type is written
  // with ui::.
  [[nodiscard]] const std::shared_ptr<ui::FightUserUIViewSettings>& FightUserUIViewSettings()
      const {
    return _fightUserUIViewSettings;
  }

 private:
  engine::TemplateRef _prefab;
  std::shared_ptr<ui::FightUserUIViewSettings> _fightUserUIViewSettings;
};

}  // namespace zor::ui
