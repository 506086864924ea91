/*
 * Holds the prices and affordability looks shared by the cards that point to the same record. The
 * member initialisers are the defaults, Describe lists the fields by name, and cards read the
 * values through the getters.
 */
#pragma once

#include <glm/glm.hpp>
#include <string_view>

#include "engine/content/Record.h"

namespace zor::ui {

// What an offer card costs and how it looks when the balance covers it or not.
class CardUIViewSettings : public engine::Record {
 public:
  static constexpr std::string_view kRecordType = "CardUIViewSettings";

  void Describe(engine::Fields& f) override;
  void Validate(engine::Fields& f) override;

  [[nodiscard]] int BasePrice() const { return _basePrice; }
  [[nodiscard]] int PriceIncreasePerUpgrade() const { return _priceIncreasePerUpgrade; }
  [[nodiscard]] float CanAffordCanvasGroupAlpha() const { return _canAffordCanvasGroupAlpha; }
  [[nodiscard]] float CantAffordCanvasGroupAlpha() const { return _cantAffordCanvasGroupAlpha; }
  [[nodiscard]] const glm::vec4& CanAffordTextColor() const { return _canAffordTextColor; }
  [[nodiscard]] const glm::vec4& CantAffordTextColor() const { return _cantAffordTextColor; }

  // Stores both numbers as given, without the checks in Validate. A card's Price uses them at
  // once, but its price text changes only at its next SetNumberOfUpgrades.
  void SetPrices(int basePrice, int priceIncreasePerUpgrade) {
    _basePrice = basePrice;
    _priceIncreasePerUpgrade = priceIncreasePerUpgrade;
  }

 private:
  // With these defaults successive purchases cost 10, 15, 20 and so on.
  int _basePrice = 10;
  int _priceIncreasePerUpgrade = 5;
  float _canAffordCanvasGroupAlpha = 1.0f;
  float _cantAffordCanvasGroupAlpha = 0.5f;
  // A single value fills all four components, giving opaque white.
  glm::vec4 _canAffordTextColor{1.0f};
  glm::vec4 _cantAffordTextColor{1.0f, 0.3f, 0.3f, 1.0f};
};

}  // namespace zor::ui
