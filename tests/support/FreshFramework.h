#pragma once

#include "framework/core/TickService.h"
#include "framework/core/ZorCoroutineRunner.h"
#include "game/features/buildings/instances/Building.h"
#include "game/features/buildings/views/BuildingView.h"
#include "game/features/buildings/views/UnitSpawnerView.h"
#include "game/features/units/Unit.h"
#include "game/features/units/UnitView.h"
#include "game/features/user/User.h"

namespace zor::installers {

// The game keeps one session per process in static lists and callbacks; tests that start a
// session empty them before and after.
inline void FreshFramework() {
  core::TickService::ResetForTests();
  core::ZorCoroutineRunner::ResetForTests();
  units::Unit::ResetForTests();
  units::UnitView::ResetForTests();
  buildings::Building::ResetForTests();
  buildings::BuildingView::ResetForTests();
  buildings::UnitSpawnerView::ResetForTests();
  user::User::ResetForTests();
}

}  // namespace zor::installers
