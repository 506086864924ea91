#pragma once

#include <functional>
#include <memory>

namespace zor::buildings {

class Building;
class BuildingViewSettings;

// What every building and its view share, made once by the building service before any
// building exists. Buildings hold it by shared pointer, so one a cooldown keeps alive still
// finds it.
struct BuildingSetup {
  using TokensAddedCallback =
      std::function<void(const std::shared_ptr<Building>& building, int tokens)>;

  // Told when an economy building pays; may be empty.
  TokensAddedCallback onTokensAdded;
  int maxTier = 1;
  std::shared_ptr<BuildingViewSettings> viewSettings;
};

}  // namespace zor::buildings
