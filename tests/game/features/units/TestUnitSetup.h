#pragma once

#include <memory>
#include <string>

#include "engine/content/Content.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/features/units/UnitSetup.h"
#include "game/features/units/UnitViewSettings.h"

namespace zor::units::testing {

// A setup as the unit service makes it, without callbacks or camera: the fixture's view
// settings and a new "Units" object in the scene.
inline std::shared_ptr<UnitSetup> MakeUnitSetup(engine::Scene& scene,
                                                const engine::Content& content) {
  auto setup = std::make_shared<UnitSetup>();
  setup->viewSettings = content.Find<UnitViewSettings>("UnitViewSettings");
  setup->parent = &scene.CreateObject(std::string(UnitSetup::kParentName));
  return setup;
}

}  // namespace zor::units::testing
