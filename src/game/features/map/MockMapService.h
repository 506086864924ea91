#pragma once

#include <memory>
#include <vector>

#include "game/features/map/IMapService.h"

namespace zor::maps {

// A map service without a board: no cells, no cannon, no door, events that are never raised.
class MockMapService : public IMapService {
 public:
  void HandleDependenciesInjected() override {}

  [[nodiscard]] const std::vector<std::shared_ptr<SquareCell>>& Cells() const override {
    return _cells;
  }
  [[nodiscard]] maps::Cannon* Cannon() const override { return nullptr; }
  [[nodiscard]] glm::vec3 UnitsExitPoint() const override { return glm::vec3(0.0f); }
  [[nodiscard]] engine::Animator* WallDoorAnimator() const override { return nullptr; }
  MapView* LoadMap(const engine::TemplateRef& /*mapTemplate*/) override { return nullptr; }
  void UnloadMap() override {}
  [[nodiscard]] std::shared_ptr<SquareCell> GetCellClosestToPosition(
      const glm::vec3& /*position*/, float /*maxDistance*/) const override {
    return nullptr;
  }

 private:
  std::vector<std::shared_ptr<SquareCell>> _cells;
};

}  // namespace zor::maps
