#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/core/ITickable.h"
#include "game/features/powerups/IPowerUpService.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
namespace zor::buildings {
class IBuildingService;
}
namespace zor::maps {
class IMapService;
class SquareCell;
}  // namespace zor::maps
namespace zor::units {
class IUnitService;
class Unit;
}  // namespace zor::units

namespace zor::powerups {

class PowerUp;
class PowerUpServiceSettings;

// Every SpawnTime seconds, puts a pick-up of a random kind on a random free cell (available,
// without a pick-up or a building). Pick-ups stay until a unit touches one.
class PowerUpService : public IPowerUpService, public core::ITickable {
 public:
  // Pick-ups are made in `scene` and placed by its random source; the scene outlives the
  // service.
  explicit PowerUpService(engine::Scene& scene);
  ~PowerUpService() override;

  void DeclareInjections(core::Injections& injections) override;
  // Makes the "PowerUps" object the pick-ups are made under.
  void HandleDependenciesInjected() override;
  void Run() override;
  void Tick(float deltaTime, float unscaledDeltaTime) override;

  // The pick-ups on the board, in creation order.
  [[nodiscard]] const std::vector<std::unique_ptr<PowerUp>>& All() const { return _all; }

 private:
  void TrySpawn();
  void HandleUnitHit(units::Unit& unit, PowerUp& powerUp);
  [[nodiscard]] bool HasPowerUp(const std::shared_ptr<maps::SquareCell>& cell) const;

  maps::IMapService* _mapService = nullptr;
  units::IUnitService* _unitService = nullptr;
  buildings::IBuildingService* _buildingService = nullptr;
  PowerUpServiceSettings* _settings = nullptr;

  engine::Scene& _scene;
  engine::Ref<engine::GameObject> _parent;
  std::vector<std::unique_ptr<PowerUp>> _all;
  float _spawnTimer = 0.0f;
};

}  // namespace zor::powerups
