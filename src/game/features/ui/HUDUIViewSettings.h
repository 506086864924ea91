/*
 * Holds the content record that HUDUIView is built from. HUDUIView::Create reads the template once
 * but keeps the record, since the tab sprites are read again on every tab change.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/content/Record.h"
#include "engine/scene/Fields.h"

namespace zor::ui {

// The main menu's template and the two pictures of its tab buttons.
class HUDUIViewSettings : public engine::Record {
 public:
  static constexpr std::string_view kRecordType = "HUDUIViewSettings";

  void Describe(engine::Fields& f) override;
  void Validate(engine::Fields& f) override;

  [[nodiscard]] const engine::TemplateRef& Prefab() const { return _prefab; }
  // Returns a reference to the record's own string, so it is valid only as long as the record
  // lives.
  [[nodiscard]] const std::string& BottomButtonSelectedSprite() const {
    return _bottomButtonSelectedSprite;
  }
  [[nodiscard]] const std::string& BottomButtonUnselectedSprite() const {
    return _bottomButtonUnselectedSprite;
  }

 private:
  engine::TemplateRef _prefab;
  std::string _bottomButtonSelectedSprite;
  std::string _bottomButtonUnselectedSprite;
};

}  // namespace zor::ui
