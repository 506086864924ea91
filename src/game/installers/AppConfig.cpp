/*
 * Lists the configuration's fields once and lets two visitors walk that list: the content loader,
 * which fills them, and injection, which reads them. Validate checks the frame rate alone, so a
 * service's settings may still be null after it.
 */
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

// One list for the loader and for injection: its order decides which entry a _settings point
// receives.
template <class Self, class Visitor>
void AppConfig::VisitFields(Self& self, Visitor& visitor) {
  // A new settings field needs a line here, or neither the loader nor injection will see it.
  // Moving a line matters only between entries of the same type, where the first one wins.
  visitor.Field("_targetFrameRate", self._targetFrameRate);
  visitor.Field("_userServiceSettings", self._userServiceSettings);
  visitor.Field("_currencyServiceSettings", self._currencyServiceSettings);
  visitor.Field("_mapServiceSettings", self._mapServiceSettings);
  visitor.Field("_unitServiceSettings", self._unitServiceSettings);
  visitor.Field("_buildingServiceSettings", self._buildingServiceSettings);
  visitor.Field("_powerUpServiceSettings", self._powerUpServiceSettings);
  visitor.Field("_levelServiceSettings", self._levelServiceSettings);
  visitor.Field("_cameraServiceSettings", self._cameraServiceSettings);
  visitor.Field("_hudUIServiceSettings", self._hudUIServiceSettings);
  visitor.Field("_audioServiceSettings", self._audioServiceSettings);
  visitor.Field("_vfxServiceSettings", self._vfxServiceSettings);
}

void AppConfig::Describe(engine::Fields& fields) { VisitFields(*this, fields); }

// This method is const, so Self becomes const AppConfig and the visitor gets read-only fields from
// the same template that gives Describe writable ones.
void AppConfig::DeclareFields(core::SettingsFields& fields) const { VisitFields(*this, fields); }

void AppConfig::Validate(engine::Fields& faults) {
  // AppInstaller::Start hands this rate to the clock, and the frame loop divides 1 by the clock's
  // rate, so 0 must not get through.
  if (_targetFrameRate <= 0) faults.Fault("_targetFrameRate", "must be at least 1");
}

}  // namespace zor::installers
