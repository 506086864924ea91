/*
 * Builds the game's services, injects them, starts them and then ticks them every frame. Start
 * fixes the order: construct, inject, run, then set up the timers. The list _services links these
 * steps, as construction fills it and injection walks the finished list. The interface pointers
 * own the services, while the list only points to them.
 */
#include "game/installers/AppInstaller.h"

#include <utility>

#include "engine/camera/Camera.h"
#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "framework/core/CoroutineRunner.h"
#include "framework/core/TickService.h"
#include "framework/core/ZorCoroutineRunner.h"
#include "framework/core/ZorInjectAttribute.h"
#include "game/features/buildings/BuildingService.h"
#include "game/features/currency/CurrencyService.h"
#include "game/features/input/InputService.h"
#include "game/features/map/Cannon.h"  // MapService makes its cannon inline
#include "game/features/map/MapService.h"
#include "game/features/units/UnitFightPositionsView.h"
#include "game/features/units/UnitService.h"
#include "game/features/user/UserService.h"
#include "game/installers/AppConfig.h"
#include "game/services/audio/AudioService.h"
#include "game/services/camera/CameraService.h"
#include "game/services/level/LevelService.h"
#include "game/services/ui/HUDUIService.h"
#include "game/services/vfx/VfxService.h"

namespace zor::installers {

// Defined here, where the service headers are included, because the unique_ptr members need
// complete types to destroy what they own.
AppInstaller::AppInstaller() = default;
AppInstaller::~AppInstaller() {
  // The timers outlive the scene; their actions hold its models and views.
  core::ZorCoroutineRunner::ReleaseAll();
}

void AppInstaller::Describe(engine::Fields& fields) {
  fields.Field("_appConfig", _appConfig);
  fields.Field("_mainCamera", _mainCamera);
  fields.Field("_coroutineRunner", _coroutineRunner);
  fields.Field("_unitFightPositionsView", _unitFightPositionsView);
}

void AppInstaller::Validate(engine::Fields& faults) {
  // Start uses the config without a null check, so it has to be caught here. The main camera is
  // not checked, so a scene without one still passes.
  if (!_appConfig) faults.Fault("_appConfig", "must name the AppConfig record");
  if (!_coroutineRunner) faults.Fault("_coroutineRunner", "must point to a CoroutineRunner");
  if (!_unitFightPositionsView) {
    faults.Fault("_unitFightPositionsView", "must point to the arena's UnitFightPositionsView");
  }
}

void AppInstaller::Start() {
  GetScene().Context().clock->SetTargetFrameRate(_appConfig->TargetFrameRate());
  // Touch needs no switch: the input has one primary pointer, fed by the mouse or a finger.
  core::CoroutineRunner::SetInstance(_coroutineRunner.Get());
  // The coroutine runner is already set at this point, so constructors and injection callbacks can
  // count on it.
  ConstructServices();
  // Needs the full list of services, and must come before Run: UserService::Init, for one, reads
  // its injected settings and fills slots made in its injection callback.
  core::ZorInjectAttribute::Inject(_services, _mainCamera.Get(), *_appConfig);
  Run();
  core::ZorCoroutineRunner::Init();
}

void AppInstaller::Update(float deltaTime) {
  // Ticked services receive the unscaled frame time as well, while the timers on the next line get
  // deltaTime alone.
  core::TickService::Tick(deltaTime, GetScene().Context().clock->UnscaledDeltaTime());
  core::ZorCoroutineRunner::Tick(deltaTime);
}

// The caller names TService; TInterface follows from the field. Use it once per field: a second
// call would destroy the first service and leave its old pointer in _services.
template <class TService, class TInterface, class... Args>
void AppInstaller::Construct(std::unique_ptr<TInterface>& field, Args&&... args) {
  field = std::make_unique<TService>(std::forward<Args>(args)...);
  _services.push_back(field.get());
}

// The fixed order of construction, injection and notification. Services that make objects,
// read the pointer or draw random numbers are given this installer's scene.
void AppInstaller::ConstructServices() {
  engine::Scene& scene = GetScene();
  Construct<input::InputService>(_inputService, scene);
  // The service keeps a reference to the scene's random source, so that source must exist now and
  // outlive the service.
  Construct<user::UserService>(_userService, *scene.Context().random);
  Construct<currency::CurrencyService>(_currencyService);
  Construct<maps::MapService>(_mapService, scene);
  Construct<units::UnitService>(_unitService, scene);
  Construct<buildings::BuildingService>(_buildingService, scene);
  Construct<level::LevelService>(_levelService);
  Construct<camera::CameraService>(_cameraService);
  Construct<audio::AudioService>(_audioService, scene);
  Construct<ui::HUDUIService>(_hudUIService, scene);
  Construct<vfx::VfxService>(_vfxService, scene);
}

void AppInstaller::Run() {
  // Fills the opponent slots before any other service starts, since until then GenerateNewOpponent
  // would pick a null one.
  _userService->Init();
  // Gives the unit service the arena's positions ahead of its own Run below.
  _unitService->Init(_unitFightPositionsView.Get());
  _inputService->Run();
  _currencyService->Run();
  _buildingService->Run();
  _unitService->Run();
  // The map, level, camera, audio and effects services get no start call in this method, so they
  // must be ready after injection.
  _hudUIService->HandleGameLoaded();
}

}  // namespace zor::installers
