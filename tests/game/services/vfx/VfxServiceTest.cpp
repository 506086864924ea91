#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "framework/core/ZorInjectAttribute.h"
#include "framework/vfx/VfxView.h"
#include "game/features/buildings/BuildingTestWorld.h"
#include "game/features/buildings/MockBuildingService.h"
#include "game/features/map/MockMapService.h"
#include "game/features/units/MockUnitService.h"
#include "game/features/units/Unit.h"
#include "game/features/units/UnitModel.h"
#include "game/features/units/UnitSetup.h"
#include "game/services/vfx/VfxService.h"
#include "game/services/vfx/VfxServiceSettings.h"
#include "support/RecordBuilder.h"

namespace zor::vfx {
namespace {

using Shown = std::vector<std::string>;

// A building service whose placed buildings the test sets.
class PlacedBuildings : public buildings::MockBuildingService {
 public:
  [[nodiscard]] const std::vector<std::shared_ptr<buildings::Building>>& All() const override {
    return placed;
  }
  std::vector<std::shared_ptr<buildings::Building>> placed;
};

// Root record for the injection: it offers the effects settings under the field name
// "_vfxServiceSettings".
struct Settings : core::ISettingsRecord {
  std::shared_ptr<VfxServiceSettings> vfx;
  void DeclareFields(core::SettingsFields& fields) const override {
    fields.Field("_vfxServiceSettings", vfx);
  }
};

// The effects service wired to stand-in unit, map and building services on the building
// fixture content; each effect template is named after its use.
class VfxServiceTest : public ::testing::Test {
 protected:
  VfxServiceTest() {
    world.MakeSetup(3);
    // The Prefab calls are arguments, so every template is registered before Build makes the
    // record that refers to them by name.
    settings.vfx = records.Build<VfxServiceSettings>(
        {{"_cannonShootVfxViewPrefab", Prefab("CannonShoot")},
         {"_buildingSetVfxViewPrefab", Prefab("Set")},
         {"_buildingEconomySetVfxViewPrefab", Prefab("EconomySet")},
         {"_wallHitVfxViewPrefab", Prefab("WallHit")},
         {"_unitDieVfxViewPrefab", Prefab("UnitDie")},
         {"_buildingMergeVfxViewPrefab", Prefab("Merge")},
         {"_buildingMergePreviewVfxViewPrefab", Prefab("MergeMark")}});
    std::array<core::IZorService*, 4> services{&unitService, &mapService, &buildingService, &vfx};
    core::ZorInjectAttribute::Inject(services, nullptr, settings);
  }

  // An effect template named `name`; gives the name a settings field refers to it by.
  std::string Prefab(const std::string& name) {
    // The name is pasted into the JSON text unescaped, so it must hold no quotes or backslashes.
    // View and emitter sit on the same root object.
    records.Template(name, nlohmann::json::parse(R"({"name": ")" + name + R"(", "components": [
        {"type": "VfxView", "_particleSystem": "."}, {"type": "ParticleEmitter", "_duration": 0.5}]})"));
    return name;
  }

  std::shared_ptr<buildings::Building> Building(const std::string& model,
                                                const glm::vec3& position) {
    // The building is only made here, not placed: it counts as standing on the board once a test
    // puts it in buildingService.placed.
    auto building = std::make_shared<buildings::Building>(world.setup, world.Model(model),
                                                          *world.buildings, [] {});
    building->SetPosition(position);
    return building;
  }

  // Every shown effect as "Name (x, y, z)", in scene order.
  [[nodiscard]] Shown ShownEffects() const {
    Shown shown;
    for (const engine::Transform* root : world.scene.Roots()) {
      const engine::GameObject& object = root->GetGameObject();
      // Hidden effects can remain in the scene as inactive objects, so being active is what counts
      // as shown. Only root objects are looked at; an effect parented under another object would
      // not be listed.
      if (object.GetComponent<VfxView>() == nullptr || !object.ActiveSelf()) continue;
      const glm::vec3 p = root->Position();
      std::ostringstream line;
      // The stream's default format drops trailing zeros, so (1.0, 0.0, 2.0) reads "(1, 0, 2)" and
      // a height of 0.5 reads "0.5". The expected strings depend on this.
      line << object.Name() << " (" << p.x << ", " << p.y << ", " << p.z << ")";
      shown.push_back(line.str());
    }
    return shown;
  }
  void HideAll() {
    for (const engine::Transform* root : world.scene.Roots()) {
      if (auto* view = root->GetGameObject().GetComponent<VfxView>();
          view != nullptr && view->GetGameObject().ActiveSelf()) {
        view->Hide();
      }
    }
  }

  buildings::testing::BuildingTestWorld world;
  RecordBuilder records;
  Settings settings;
  units::MockUnitService unitService;
  maps::MockMapService mapService;
  PlacedBuildings buildingService;
  // Declared after world because it is built from world.scene; members are destroyed in reverse
  // order, so the scene outlives the service.
  VfxService vfx{world.scene};
};

TEST_F(VfxServiceTest, PlacingAnEconomyBuildingShowsItsOwnEffectAndAnyOtherKindTheCommonOne) {
  struct Case {
    const char* model;
    const char* effect;
  };
  // Only "mine" is expected to show EconomySet; the four others share Set. All effects appear at
  // the building's own position, with no lift.
  const Case cases[] = {
      {"mine", "EconomySet (1, 0, 2)"}, {"wall", "Set (1, 0, 2)"},
      {"bumper_left", "Set (1, 0, 2)"}, {"switch", "Set (1, 0, 2)"},
      {"wall_twin", "Set (1, 0, 2)"},
  };
  for (const Case& c : cases) {
    buildingService.OnBuilt().Invoke(Building(c.model, {1.0f, 0.0f, 2.0f}));
    EXPECT_EQ(ShownEffects(), Shown{c.effect}) << c.model;
    // Without this the effect of one case would still be listed in the next, and the comparison
    // with a single entry would fail.
    HideAll();
  }
}

TEST_F(VfxServiceTest, UnitHitsAndDeathsShowAtBodyHeight) {
  // The unit stands at height 0 while the effects are expected at 0.5, so the half unit of lift
  // comes from the service.
  const std::shared_ptr<units::Unit> unit = units::Unit::Create(
      std::make_shared<units::UnitSetup>(), std::make_shared<units::UnitModel>(),
      {2.0f, 0.0f, 3.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), true, "s");
  unitService.OnWallHit().Invoke(unit);
  EXPECT_EQ(ShownEffects(), Shown{"WallHit (2, 0.5, 3)"});
  HideAll();
  unitService.OnPresetBumperHit().Invoke(unit);
  EXPECT_EQ(ShownEffects(), Shown{"WallHit (2, 0.5, 3)"})
      << "a preset bumper hit is exactly a wall hit";
  HideAll();
  unitService.OnUnitDied().Invoke(unit);
  EXPECT_EQ(ShownEffects(), Shown{"UnitDie (2, 0.5, 3)"});
}

TEST_F(VfxServiceTest, AMergeBurstsAboveTheBuildingThatStays) {
  // The building is at height 0 and the burst is expected at 0.5, unlike the placing effects,
  // which stay at the building's height.
  buildingService.OnMerged().Invoke(Building("wall", {0.0f, 0.0f, 4.0f}), true);
  EXPECT_EQ(ShownEffects(), Shown{"Merge (0, 0.5, 4)"});
}

TEST_F(VfxServiceTest, CarryingMarksEveryBuildingItCouldMergeIntoUntilTheCarryingEnds) {
  auto left = Building("bumper_left", {0.0f, 0.0f, 0.0f});
  auto wall = Building("wall", {1.0f, 0.0f, 0.0f});
  auto otherLeft = Building("bumper_left", {2.0f, 0.0f, 0.0f});
  auto fullWall = Building("wall", {3.0f, 0.0f, 0.0f});
  // After two tier increases this wall takes no mark, though its model is the same as that of the
  // wall at x = 1.
  fullWall->IncreaseTier(2);
  // A wall_twin is a different model from wall, so carrying a wall must not mark it.
  auto twin = Building("wall_twin", {4.0f, 0.0f, 0.0f});
  // The carried buildings below stand at (9, 0, 9) and are not in this list, so a mark there would
  // show up as an extra entry.
  buildingService.placed = {left, wall, otherLeft, fullWall, twin};

  buildingService.OnStartPreviewBuilding().Invoke(Building("bumper_left", {9.0f, 0.0f, 9.0f}));
  // Carrying a bumper_left marks the two at x = 0 and x = 2, at their own height.
  EXPECT_EQ(ShownEffects(), (Shown{"MergeMark (0, 0, 0)", "MergeMark (2, 0, 0)"}));
  // Stops the test here on a wrong count, since the next line reads element 0.
  ASSERT_EQ(vfx.BuildingPreviewEffects().size(), 2u);
  // Kept as a bare address to compare with the mark shown for the second carrying.
  const VfxView* firstMark = vfx.BuildingPreviewEffects()[0].Get();
  EXPECT_FALSE(firstMark->IsRegisteredTickable()) << "a mark has no timer and follows nothing";

  // A new carrying starts with no stop event in between, so the start itself has to clear the two
  // earlier marks.
  buildingService.OnStartPreviewBuilding().Invoke(Building("wall", {9.0f, 0.0f, 9.0f}));
  EXPECT_EQ(ShownEffects(), Shown{"MergeMark (1, 0, 0)"})
      << "the old marks went first; the full wall takes none";
  EXPECT_EQ(vfx.BuildingPreviewEffects()[0].Get(), firstMark) << "the oldest hidden mark is reused";

  buildingService.OnStopPreviewBuilding().Invoke();
  EXPECT_TRUE(ShownEffects().empty());
  // The stop must empty the service's list as well as hide the marks.
  EXPECT_TRUE(vfx.BuildingPreviewEffects().empty());

  buildingService.OnStartPreviewBuilding().Invoke(Building("switch", {9.0f, 0.0f, 9.0f}));
  EXPECT_TRUE(ShownEffects().empty()) << "nothing to merge into";
}

}  // namespace
}  // namespace zor::vfx
