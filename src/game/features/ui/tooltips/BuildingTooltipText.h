#pragma once

#include <string>

namespace zor::buildings {
class BuildingModel;
}

namespace zor::ui {

// What a held card or board piece says about itself: its name, what it does to a unit that
// touches it at its tier, the tier, and what the next tier would give.
struct BuildingTooltipText {
  std::string name;
  std::string effect;
  std::string tier;
  std::string nextTier;

  // `tier` counts from 1, up to `maxTier`.
  static BuildingTooltipText For(const buildings::BuildingModel& model, int tier, int maxTier);
};

}  // namespace zor::ui
