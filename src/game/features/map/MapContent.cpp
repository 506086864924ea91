/*
 * Registers the board's record and component types with the content system, so that map templates
 * and settings can use them.
 */
#include "game/features/map/MapContent.h"

#include "engine/content/Content.h"
#include "game/features/map/CannonSettings.h"
#include "game/features/map/CannonView.h"
#include "game/features/map/MapServiceSettings.h"
#include "game/features/map/MapView.h"
#include "game/features/map/SquareCellView.h"

namespace zor::maps {

void RegisterMapContent(engine::Content& content) {
  content.RegisterRecord<MapServiceSettings>();
  content.RegisterRecord<CannonSettings>();
  // Components receive their name here, whereas a record such as CannonSettings carries its own in
  // kRecordType.
  content.Components().Register<MapView>("MapView");
  content.Components().Register<SquareCellView>("SquareCellView");
  content.Components().Register<CannonView>("CannonView");
}

}  // namespace zor::maps
