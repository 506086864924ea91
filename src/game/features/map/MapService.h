#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/features/map/IMapService.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace zor::input {
class IInputService;
}

namespace zor::maps {

class MapServiceSettings;
class SquareCellView;

class MapService : public IMapService {
 public:
  // Maps are made in `scene`, which outlives the service.
  explicit MapService(engine::Scene& scene);
  ~MapService() override;

  void DeclareInjections(core::Injections& injections) override;
  // Turns the input service's pointer events into cell events.
  void HandleDependenciesInjected() override;

  [[nodiscard]] const std::vector<std::shared_ptr<SquareCell>>& Cells() const override {
    return _cells;
  }
  [[nodiscard]] maps::Cannon* Cannon() const override { return _cannon.get(); }
  [[nodiscard]] glm::vec3 UnitsExitPoint() const override;
  [[nodiscard]] engine::Animator* WallDoorAnimator() const override;

  // Throws std::runtime_error when the template cannot be built or a neighbour entry names no
  // cell of the map; what was built before the fault stays.
  MapView* LoadMap(const engine::TemplateRef& mapTemplate) override;
  void UnloadMap() override;
  [[nodiscard]] std::shared_ptr<SquareCell> GetCellClosestToPosition(
      const glm::vec3& position, float maxDistance) const override;

  // The main camera's ray through the screen point, crossed with the board plane; the zero
  // point for a ray parallel to the board.
  [[nodiscard]] glm::vec3 ScreenToMapPosition(glm::vec2 screenPosition) const;
  [[nodiscard]] std::shared_ptr<SquareCell> GetCellClosestToScreenPosition(
      glm::vec2 screenPosition) const;

 private:
  void HandleClickDown(glm::vec2 screenPosition);
  void HandleClickHold(glm::vec2 screenPosition);
  void HandleClickUp(glm::vec2 screenPosition);
  [[nodiscard]] std::shared_ptr<SquareCell> FindCell(const SquareCellView* view) const;

  engine::Scene& _scene;
  engine::Camera* _mainCamera = nullptr;
  input::IInputService* _inputService = nullptr;
  MapServiceSettings* _settings = nullptr;

  engine::Ref<MapView> _mapView;  // empty while no map is loaded
  bool _isClicked = false;
  std::vector<std::shared_ptr<SquareCell>> _cells;
  std::unique_ptr<maps::Cannon> _cannon;
};

}  // namespace zor::maps
