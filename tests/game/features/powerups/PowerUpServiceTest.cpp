/*
 * Tests how pick-ups appear on free cells over time and what happens when a unit touches one. The
 * power-up service is real, while small fakes for the map, units and buildings let a test set the
 * cells, the occupied cells and the first base unit. A test ticks the service to make a pick-up
 * appear, then calls its view's trigger handler directly, so no physics is involved. A touch by a
 * unit consumes the pick-up; its effect is read from the fakes or from the units.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/core/ISettingsRecord.h"
#include "framework/core/ZorInjectAttribute.h"
#include "game/features/buildings/BuildingTestWorld.h"
#include "game/features/buildings/MockBuildingService.h"
#include "game/features/map/MockMapService.h"
#include "game/features/map/SquareCell.h"
#include "game/features/map/SquareCellView.h"
#include "game/features/powerups/PowerUp.h"
#include "game/features/powerups/PowerUpModel.h"
#include "game/features/powerups/PowerUpService.h"
#include "game/features/powerups/PowerUpServiceSettings.h"
#include "game/features/powerups/PowerUpView.h"
#include "game/features/units/MockUnitService.h"
#include "game/features/units/TestUnitSetup.h"
#include "game/features/units/UnitModel.h"
#include "game/features/units/UnitView.h"
#include "game/features/units/UnitViewSettings.h"
#include "support/RecordBuilder.h"

namespace zor::powerups {
namespace {

using buildings::testing::BuildingTestWorld;

// Returns a plain list that the fixture fills with three cells and tests may change.
class CellsMapService : public maps::MockMapService {
 public:
  [[nodiscard]] const std::vector<std::shared_ptr<maps::SquareCell>>& Cells() const override {
    return cells;
  }
  std::vector<std::shared_ptr<maps::SquareCell>> cells;
};

// Reports a building on the cells it is told about.
class OccupiedBuildingService : public buildings::MockBuildingService {
 public:
  // Matches cells by address, so a test must insert the very objects held by the map. Each
  // occupied cell gets the same building.
  [[nodiscard]] std::shared_ptr<buildings::Building> FindBuildingByCell(
      const std::shared_ptr<maps::SquareCell>& cell) const override {
    return occupied.contains(cell.get()) ? building : nullptr;
  }
  std::set<const maps::SquareCell*> occupied;
  std::shared_ptr<buildings::Building> building;
};

class WaveUnitService : public units::MockUnitService {
 public:
  // Counts the calls and creates no unit, so callers get null.
  std::shared_ptr<units::Unit> SpawnUnit() override {
    ++spawned;
    return nullptr;
  }
  [[nodiscard]] std::shared_ptr<units::Unit> GetFirstBaseUnit() const override { return firstBase; }
  // Returns the first model of the class in list order, or null if there is none.
  [[nodiscard]] std::shared_ptr<units::UnitModel> FindModelByClass(
      units::UnitClass unitClass) const override {
    for (const auto& model : models) {
      if (model->Class() == unitClass) return model;
    }
    return nullptr;
  }
  int spawned = 0;
  std::shared_ptr<units::Unit> firstBase;
  std::vector<std::shared_ptr<units::UnitModel>> models;
};

// Holds a plain pointer to the fixture's own settings object, which SetUp sets before injecting.
struct TestConfig : core::ISettingsRecord {
  void DeclareFields(core::SettingsFields& fields) const override {
    fields.Field("_powerUpServiceSettings", settings);
  }
  PowerUpServiceSettings* settings = nullptr;
};

class PowerUpServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Three cells in a row at x = 0, 1 and 2. Their place in the list is the index that
    // PickUpCells reports.
    for (int i = 0; i < 3; ++i) {
      engine::GameObject& object =
          world.scene.Instantiate(*world.content.FindTemplate("PFB_TestCell"));
      object.GetTransform().SetPosition({static_cast<float>(i), 0.0f, 0.0f});
      map.cells.push_back(
          std::make_shared<maps::SquareCell>(*object.GetComponent<maps::SquareCellView>()));
    }
    engine::GameObject& wall = world.scene.Instantiate(*world.content.FindTemplate("PFB_TestWall"));
    buildingsOnBoard.building = std::make_shared<buildings::Building>(
        world.setup, *wall.GetComponent<buildings::BuildingView>());
    for (const char* kind : {"fx_warrior", "fx_archer", "fx_shield"}) {
      units.models.push_back(world.content.Find<units::UnitModel>(kind));
    }
    // The settings are filled before injection, and the service under test is in the list together
    // with the fakes it needs.
    UseKinds({"power_plus_one"});
    config.settings = &settings;
    std::vector<core::IZorService*> services = {&map, &units, &buildingsOnBoard, &service};
    core::ZorInjectAttribute::Inject(services, nullptr, config);
  }

  // Refills the settings object that was injected, so a test can switch the kinds after SetUp, as
  // long as it does so before the tick that creates the pick-up. The spawn time stays at 1 s.
  void UseKinds(const std::vector<std::string>& ids) {
    RecordBuilder(world.content).Fill(settings, {{"_models", ids}, {"_spawnTime", 1.0f}});
  }
  std::shared_ptr<units::Unit> Unit(const std::string& kind) {
    return units::Unit::Create(unitSetup, world.content.Find<units::UnitModel>(kind),
                               glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), true,
                               "bar_fill");
  }
  // Cells holding a pick-up, by index.
  [[nodiscard]] std::set<int> PickUpCells() const {
    std::set<int> cells;
    for (const auto& powerUp : service.All()) {
      for (int i = 0; i < 3; ++i) {
        if (powerUp->Cell() == map.cells[static_cast<std::size_t>(i)]) cells.insert(i);
      }
    }
    return cells;
  }
  // Delivers the unit's object to the handler as if it had entered the trigger. The service drops
  // a consumed pick-up from its list during this call, so the reference should not be used
  // afterwards.
  void Touch(PowerUp& powerUp, const units::Unit& unit) {
    powerUp.View()->OnChildTriggerEnter(unit.View()->GetGameObject());
  }

  // The world comes first because the unit setup and the service are built from its scene and
  // content, and it must outlive them.
  BuildingTestWorld world;
  std::shared_ptr<const units::UnitSetup> unitSetup =
      units::testing::MakeUnitSetup(world.scene, world.content);
  CellsMapService map;
  WaveUnitService units;
  OccupiedBuildingService buildingsOnBoard;
  PowerUpServiceSettings settings;
  TestConfig config;
  PowerUpService service{world.scene};
};

TEST_F(PowerUpServiceTest, SpawnsOnTheFirstTickThenEverySpawnTimeOnFreeCellsOnly) {
  buildingsOnBoard.occupied.insert(map.cells[1].get());
  service.Tick(0.1f, 0.1f);  // the first attempt comes at once
  ASSERT_EQ(service.All().size(), 1u);
  EXPECT_EQ(service.All()[0]->Type(), PowerUpType::PLUS_ONE);
  EXPECT_EQ(service.All()[0]->View()->GetTransform().Position(),
            service.All()[0]->Cell()->Position());
  EXPECT_EQ(service.All()[0]->View()->GetTransform().Parent()->GetGameObject().Name(), "PowerUps");
  service.Tick(0.5f, 0.5f);
  service.Tick(0.4f, 0.4f);
  EXPECT_EQ(service.All().size(), 1u);  // 0.9 s of the 1 s
  // This tick brings the count from 0.9 s to 1.1 s. The short tick after it means the check holds
  // whether the pick-up comes on the tick that passes the limit or on the next one.
  service.Tick(0.2f, 0.2f);
  service.Tick(0.1f, 0.1f);
  EXPECT_EQ(PickUpCells(), (std::set<int>{0, 2}));  // never on the building's cell

  service.Tick(1.1f, 1.1f);
  service.Tick(0.1f, 0.1f);  // every free cell is taken: nothing, but the timer restarts
  EXPECT_EQ(service.All().size(), 2u);
  // With a cell free again, a timer that had not restarted would fill it within the next 0.5 s.
  // The new pick-up may come only after a full second more.
  buildingsOnBoard.occupied.clear();
  service.Tick(0.5f, 0.5f);
  EXPECT_EQ(service.All().size(), 2u);
  service.Tick(0.6f, 0.6f);
  service.Tick(0.1f, 0.1f);
  EXPECT_EQ(PickUpCells(), (std::set<int>{0, 1, 2}));
}

TEST_F(PowerUpServiceTest, CellsOfABoardThatIsGoneGetNothing) {
  // Destroys just the scene objects; the SquareCell objects stay in the map's list, and the
  // service has to pass over them.
  for (const auto& cell : map.cells) world.scene.Destroy(cell->View()->GetGameObject());
  world.Frame();
  service.Tick(0.1f, 0.1f);
  EXPECT_TRUE(service.All().empty());
}

TEST_F(PowerUpServiceTest, PlusOneAddsAUnitAndIsConsumed) {
  service.Tick(0.1f, 0.1f);
  auto passer = Unit("fx_shield");
  Touch(*service.All()[0], *passer);
  EXPECT_EQ(units.spawned, 1);
  EXPECT_TRUE(service.All().empty());
  // The pick-up leaves the service's list at once, but its scene object is checked only after a
  // frame has run.
  world.Frame();
  EXPECT_EQ(world.scene.Find("PowerUps")->GetTransform().ChildCount(), 0);
}

TEST_F(PowerUpServiceTest, ClassPickUpUpgradesTheWavesFirstBaseUnitNotTheOneThatTouchedIt) {
  UseKinds({"power_archer"});
  service.Tick(0.1f, 0.1f);
  // Two separate warriors: one touches the pick-up, the other is what the unit service reports as
  // first base unit. Only the second may change class.
  auto passer = Unit("fx_warrior");
  units.firstBase = Unit("fx_warrior");
  Touch(*service.All()[0], *passer);
  EXPECT_EQ(units.firstBase->Class(), units::UnitClass::ARCHER);
  EXPECT_TRUE(passer->IsBase());
  EXPECT_TRUE(service.All().empty());
}

TEST_F(PowerUpServiceTest, ClassPickUpWithoutABaseUnitChangesNothingButIsConsumed) {
  UseKinds({"power_shield"});
  service.Tick(0.1f, 0.1f);
  // The fake's firstBase is left null here, so the upgrade has no target even though the passer is
  // itself a base unit.
  auto passer = Unit("fx_warrior");
  Touch(*service.All()[0], *passer);
  EXPECT_TRUE(passer->IsBase());
  EXPECT_EQ(units.spawned, 0);
  EXPECT_TRUE(service.All().empty());
}

TEST_F(PowerUpServiceTest, AnythingButAUnitPassesThrough) {
  service.Tick(0.1f, 0.1f);
  // An object without a unit view must neither trigger the effect nor use up the pick-up.
  engine::GameObject& stone = world.scene.CreateObject("Stone");
  service.All()[0]->View()->OnChildTriggerEnter(stone);
  EXPECT_EQ(service.All().size(), 1u);
  EXPECT_EQ(units.spawned, 0);
}

}  // namespace
}  // namespace zor::powerups
