#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
}
namespace zor::core {
class CoroutineRunner;
class IZorService;
}  // namespace zor::core
namespace zor::input {
class IInputService;
}
namespace zor::user {
class IUserService;
}
namespace zor::currency {
class ICurrencyService;
}
namespace zor::maps {
class IMapService;
}
namespace zor::units {
class IUnitService;
class UnitFightPositionsView;
}  // namespace zor::units
namespace zor::buildings {
class IBuildingService;
}
namespace zor::level {
class ILevelService;
}
namespace zor::camera {
class ICameraService;
}
namespace zor::audio {
class IAudioService;
}
namespace zor::ui {
class IHUDUIService;
}
namespace zor::vfx {
class IVfxService;
}

namespace zor::installers {

class AppConfig;

// The game scene's composition root. On its first frame it builds the services, has them
// injected and starts them; from then on it drives them once per frame: the tick walk, then
// the framework timers. It owns the services for the life of the scene.
class AppInstaller : public engine::Component {
 public:
  AppInstaller();
  ~AppInstaller() override;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::Fields& faults) override;
  void Start() override;
  void Update(float deltaTime) override;

  // The services in construction order, for tests and tools.
  [[nodiscard]] const std::vector<core::IZorService*>& Services() const { return _services; }

 protected:
  // Creates every service in the fixed order and lists them in _services.
  virtual void ConstructServices();
  // Starts the services, the first screen last.
  virtual void Run();

 private:
  template <class TService, class TInterface, class... Args>
  void Construct(std::unique_ptr<TInterface>& field, Args&&... args);

  std::shared_ptr<AppConfig> _appConfig;
  engine::Ref<engine::Camera> _mainCamera;
  engine::Ref<core::CoroutineRunner> _coroutineRunner;
  engine::Ref<units::UnitFightPositionsView> _unitFightPositionsView;

  std::unique_ptr<input::IInputService> _inputService;
  std::unique_ptr<user::IUserService> _userService;
  std::unique_ptr<currency::ICurrencyService> _currencyService;
  std::unique_ptr<maps::IMapService> _mapService;
  std::unique_ptr<units::IUnitService> _unitService;
  std::unique_ptr<buildings::IBuildingService> _buildingService;
  std::unique_ptr<level::ILevelService> _levelService;
  std::unique_ptr<camera::ICameraService> _cameraService;
  std::unique_ptr<audio::IAudioService> _audioService;
  std::unique_ptr<ui::IHUDUIService> _hudUIService;
  std::unique_ptr<vfx::IVfxService> _vfxService;
  std::vector<core::IZorService*> _services;
};

}  // namespace zor::installers
