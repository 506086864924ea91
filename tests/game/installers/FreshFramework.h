#pragma once

#include <gtest/gtest.h>

#include "framework/audio/AudioView.h"
#include "framework/core/TickService.h"
#include "framework/core/ZorCoroutineRunner.h"
#include "framework/vfx/VfxView.h"
#include "game/features/buildings/instances/Building.h"
#include "game/features/buildings/views/BuildingView.h"
#include "game/features/buildings/views/UnitSpawnerView.h"
#include "game/features/ui/AudioSettingsUIView.h"
#include "game/features/units/Unit.h"
#include "game/features/units/UnitView.h"
#include "game/features/user/User.h"
#include "support/TempDataFolder.h"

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
  audio::AudioView::ResetForTests();
  vfx::VfxView::ResetForTests();
  ui::AudioSettingsUIView::ResetForTests();
}

// A fixture for tests that start sessions: fresh framework lists and an empty data folder.
class FreshSessionTest : public ::testing::Test {
 protected:
  FreshSessionTest() { FreshFramework(); }
  ~FreshSessionTest() override { FreshFramework(); }

  TempDataFolder data;
};

}  // namespace zor::installers
