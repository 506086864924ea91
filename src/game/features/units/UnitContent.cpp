/*
 * Makes the unit data and the scene components that units work with known to the content system,
 * so that authored files can use them. Records are registered by type alone, while components also
 * get a name string.
 */
#include "game/features/units/UnitContent.h"

#include "engine/content/Content.h"
#include "game/features/buildings/views/EdgeRoadDestinationView.h"
#include "game/features/buildings/views/EdgeRoadView.h"
#include "game/features/buildings/views/TriggerForwarder.h"
#include "game/features/units/UnitFightPositionsView.h"
#include "game/features/units/UnitModel.h"
#include "game/features/units/UnitServiceSettings.h"
#include "game/features/units/UnitView.h"
#include "game/features/units/UnitViewSettings.h"

namespace zor::units {

void RegisterUnitContent(engine::Content& content) {
  content.RegisterRecord<UnitModel>();
  content.RegisterRecord<UnitViewSettings>();
  content.RegisterRecord<UnitServiceSettings>();
  content.Components().Register<UnitView>("UnitView");
  content.Components().Register<UnitFightPositionsView>("UnitFightPositionsView");
  // These three come from the buildings namespace but are registered here, so a program that loads
  // edge roads needs this call too.
  content.Components().Register<buildings::TriggerForwarder>("TriggerForwarder");
  content.Components().Register<buildings::EdgeRoadView>("EdgeRoadView");
  content.Components().Register<buildings::EdgeRoadDestinationView>("EdgeRoadDestinationView");
}

}  // namespace zor::units
