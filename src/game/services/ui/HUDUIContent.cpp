/*
 * Registers the HUD's three settings records and five view components with the content system, so
 * both kinds can be made from authored data.
 */
#include "game/services/ui/HUDUIContent.h"

#include "engine/content/Content.h"
#include "game/features/ui/BuildingCardUIView.h"
#include "game/features/ui/BumperCardUIView.h"
#include "game/features/ui/CardUIViewSettings.h"
#include "game/features/ui/ClickDownButtonUIView.h"
#include "game/features/ui/HUDUIView.h"
#include "game/features/ui/HUDUIViewSettings.h"
#include "game/features/ui/UnitCardUIView.h"
#include "game/services/ui/HUDUIServiceSettings.h"

namespace zor::ui {

void RegisterHUDUIContent(engine::Content& content) {
  content.RegisterRecord<HUDUIServiceSettings>();
  content.RegisterRecord<HUDUIViewSettings>();
  content.RegisterRecord<CardUIViewSettings>();

  // Components are registered under an explicit string, which must stay in step with the authored
  // data that names them. Records pass no name here.
  engine::ComponentRegistry& components = content.Components();
  components.Register<HUDUIView>("HUDUIView");
  components.Register<ClickDownButtonUIView>("ClickDownButtonUIView");
  components.Register<BuildingCardUIView>("BuildingCardUIView");
  components.Register<BumperCardUIView>("BumperCardUIView");
  components.Register<UnitCardUIView>("UnitCardUIView");
}

}  // namespace zor::ui
