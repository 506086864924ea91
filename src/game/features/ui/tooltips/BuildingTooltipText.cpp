/*
 * Builds the four tooltip lines from a building's model and its table of tier bonuses. For looks
 * up the row of the current tier for the effect line and the row after it for the next-tier line.
 * Effect words the current tier as a full sentence, while RowText words a single row and serves
 * both the next-tier line and the economy effect. Nothing is kept between calls.
 */
#include "game/features/ui/tooltips/BuildingTooltipText.h"

#include <cmath>
#include <cstdio>
#include <glm/glm.hpp>
#include <vector>

#include "game/features/buildings/models/BuildingDirectionChange.h"
#include "game/features/buildings/models/BuildingModel.h"
#include "game/features/buildings/models/BuildingTierBonuses.h"
#include "game/features/buildings/models/BuildingType.h"
#include "game/features/units/UnitModel.h"

namespace zor::ui {
namespace {

using buildings::BuildingType;

// Up to two decimals, without trailing zeros: 1, 2.5, 0.25.
std::string Number(float value) {
  // The fixed two decimals guarantee a point in the text, which stops the stripping of zeros: 10
  // becomes "10.00", then "10." and finally "10", not "1".
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  std::string s(text);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

// Sideways wins over depth because x is tested first: (-0.7, 0, -0.7) reads "left". Whatever
// passes no test, a zero vector included, reads "up".
const char* DirectionWord(const glm::vec3& direction) {
  if (direction.x < -0.5f) return "left";
  if (direction.x > 0.5f) return "right";
  if (direction.z < -0.5f) return "down";
  return "up";
}

// "+1 health, +0.5 damage", or empty when the row gives neither.
std::string Bonuses(const buildings::BuildingTierBonuses& row) {
  std::string text;
  if (row.HealthBonus() != 0.0f) text = "+" + Number(row.HealthBonus()) + " health";
  // The separator depends on whether health was written, so a row with damage alone starts with a
  // plain "+".
  if (row.DamageBonus() != 0.0f)
    text += (text.empty() ? "+" : ", +") + Number(row.DamageBonus()) + " damage";
  return text;
}

// The advanced class may be null, so a general wording stands in for its name.
std::string ClassName(const buildings::BuildingModel& model) {
  return model.AdvancedUnitClass() != nullptr ? model.AdvancedUnitClass()->Name()
                                              : std::string("another class");
}

std::string Rest(const buildings::BuildingTierBonuses& row) {
  return "rests " + Number(row.Cooldown()) + " s";
}

// What one tier's row does, as the effect line says it.
std::string RowText(const buildings::BuildingModel& model,
                    const buildings::BuildingTierBonuses& row, int tier) {
  // The passive types break out of the switch to share the final return, and so does a bumper's
  // row without bonuses in wording.
  switch (model.Type()) {
    case BuildingType::BUMPER:
    case BuildingType::BUMPER_SWITCH: {
      const std::string bonuses = Bonuses(row);
      return bonuses.empty() ? "nothing more" : bonuses + " a touch";
    }
    case BuildingType::ECONOMY:
      return std::to_string(row.TokensBonus()) + " tokens a touch, then " + Rest(row);
    case BuildingType::ADVANCED_UNIT_CLASS:
      return "tier " + std::to_string(tier) + " " + ClassName(model) + ", then " + Rest(row);
    case BuildingType::WALL:
    case BuildingType::HEALTH:
    case BuildingType::DAMAGE:
      break;
  }
  return "nothing more";
}

// Types that return inside the switch word their line completely; only the two bumper types reach
// the end, where the row's bonuses are added. A null row is allowed and just leaves the numbers
// out.
std::string Effect(const buildings::BuildingModel& model, const buildings::BuildingTierBonuses* row,
                   int tier) {
  std::string effect;
  switch (model.Type()) {
    case BuildingType::BUMPER: {
      const std::vector<buildings::BuildingDirectionChange>& turns =
          model.BuildingDirectionChanges();
      if (turns.empty()) {
        effect = "Turns units";
      } else {
        // Only the first direction change is described, whatever else the list holds. With a tape
        // turn to the right and +1 health, the whole line reads "Sends units right, +1 health".
        effect = std::string(turns.front().IsTape() ? "Sends units " : "Turns units ") +
                 DirectionWord(turns.front().Next());
      }
      break;
    }
    case BuildingType::BUMPER_SWITCH:
      effect = "Turns units one way, then the other";
      break;
    case BuildingType::ECONOMY:
      return row != nullptr ? "Pays " + RowText(model, *row, tier) : "Pays tokens";
    case BuildingType::ADVANCED_UNIT_CLASS:
      return "Makes units " + ClassName(model) + " of tier " + std::to_string(tier);
    case BuildingType::WALL:
    case BuildingType::HEALTH:
    case BuildingType::DAMAGE:
      return model.IsPassable() ? "Units roll over it" : "Stands in the units' way";
  }
  const std::string bonuses = row != nullptr ? Bonuses(*row) : std::string();
  return bonuses.empty() ? effect : effect + ", " + bonuses;
}

}  // namespace

BuildingTooltipText BuildingTooltipText::For(const buildings::BuildingModel& model, int tier,
                                             int maxTier) {
  const std::vector<buildings::BuildingTierBonuses>& rows = model.BuildingTierBonuses();
  // Tiers count from 1 and rows from 0, so tier 2 reads rows[1]. A tier outside the table gives
  // null instead of reading past it.
  const auto rowOf = [&rows](int t) -> const buildings::BuildingTierBonuses* {
    return t >= 1 && t <= static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(t - 1)]
                                                        : nullptr;
  };
  BuildingTooltipText text;
  text.name = model.Name();
  text.effect = Effect(model, rowOf(tier), tier);
  text.tier = "Tier " + std::to_string(tier) + " of " + std::to_string(maxTier);
  // With tier 2 of 3 this is rows[2]. At the last tier, or when the table has no row for the next
  // one, the line becomes "Top tier".
  const buildings::BuildingTierBonuses* next = tier < maxTier ? rowOf(tier + 1) : nullptr;
  text.nextTier = next != nullptr ? "Next tier: " + RowText(model, *next, tier + 1) : "Top tier";
  return text;
}

}  // namespace zor::ui
