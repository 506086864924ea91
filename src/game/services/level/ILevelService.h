#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/core/IZorService.h"

namespace zor::buildings {
class BuildingModel;
}

namespace zor::level {

// Picks the board of every match from a persistent count of finished matches, cycling
// through the authored levels, and loads and clears it as matches start and end.
class ILevelService : public zor::core::IZorService {
 public:
  // The first call after the app started gives the current level's three first-offer bumpers
  // in order; every later call gives nothing, and the caller draws random bumpers instead.
  virtual std::optional<std::vector<std::shared_ptr<zor::buildings::BuildingModel>>>
  RollLevelBumpers() = 0;
};

}  // namespace zor::level
