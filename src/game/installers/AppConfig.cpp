#include "game/installers/AppConfig.h"

#include "engine/scene/Fields.h"
#include "framework/core/SettingsFields.h"
#include "game/features/buildings/BuildingServiceSettings.h"
#include "game/features/currency/CurrencyServiceSettings.h"
#include "game/features/map/MapServiceSettings.h"
#include "game/features/powerups/PowerUpServiceSettings.h"
#include "game/features/units/UnitServiceSettings.h"
#include "game/features/user/UserServiceSettings.h"
#include "game/services/audio/AudioServiceSettings.h"
#include "game/services/camera/CameraServiceSettings.h"
#include "game/services/level/LevelServiceSettings.h"
#include "game/services/ui/HUDUIServiceSettings.h"
#include "game/services/vfx/VfxServiceSettings.h"

namespace zor::installers {

// Describe and DeclareFields list the same fields in the same order: the order decides which
// entry a _settings point receives.
void AppConfig::Describe(engine::Fields& fields) {
  fields.Field("_targetFrameRate", _targetFrameRate);
  fields.Field("_userServiceSettings", _userServiceSettings);
  fields.Field("_currencyServiceSettings", _currencyServiceSettings);
  fields.Field("_mapServiceSettings", _mapServiceSettings);
  fields.Field("_unitServiceSettings", _unitServiceSettings);
  fields.Field("_buildingServiceSettings", _buildingServiceSettings);
  fields.Field("_powerUpServiceSettings", _powerUpServiceSettings);
  fields.Field("_levelServiceSettings", _levelServiceSettings);
  fields.Field("_cameraServiceSettings", _cameraServiceSettings);
  fields.Field("_hudUIServiceSettings", _hudUIServiceSettings);
  fields.Field("_audioServiceSettings", _audioServiceSettings);
  fields.Field("_vfxServiceSettings", _vfxServiceSettings);
}

void AppConfig::DeclareFields(core::SettingsFields& fields) const {
  fields.Field("_targetFrameRate", _targetFrameRate);
  fields.Field("_userServiceSettings", _userServiceSettings);
  fields.Field("_currencyServiceSettings", _currencyServiceSettings);
  fields.Field("_mapServiceSettings", _mapServiceSettings);
  fields.Field("_unitServiceSettings", _unitServiceSettings);
  fields.Field("_buildingServiceSettings", _buildingServiceSettings);
  fields.Field("_powerUpServiceSettings", _powerUpServiceSettings);
  fields.Field("_levelServiceSettings", _levelServiceSettings);
  fields.Field("_cameraServiceSettings", _cameraServiceSettings);
  fields.Field("_hudUIServiceSettings", _hudUIServiceSettings);
  fields.Field("_audioServiceSettings", _audioServiceSettings);
  fields.Field("_vfxServiceSettings", _vfxServiceSettings);
}

void AppConfig::Validate(engine::Fields& faults) {
  if (_targetFrameRate <= 0) faults.Fault("_targetFrameRate", "must be at least 1");
}

}  // namespace zor::installers
