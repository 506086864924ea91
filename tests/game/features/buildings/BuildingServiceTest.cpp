#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/math/Rotation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "framework/core/ISettingsRecord.h"
#include "framework/core/ZorInjectAttribute.h"
#include "game/features/buildings/BuildingService.h"
#include "game/features/buildings/BuildingServiceSettings.h"
#include "game/features/buildings/BuildingTestWorld.h"
#include "game/features/buildings/views/UnitSpawnerView.h"
#include "game/features/currency/MockCurrencyService.h"
#include "game/features/map/MapView.h"
#include "game/features/map/MockMapService.h"
#include "game/features/map/SquareCell.h"
#include "game/features/map/SquareCellView.h"
#include "game/features/units/MockUnitService.h"
#include "game/features/units/UnitView.h"
#include "support/RecordBuilder.h"

namespace zor::buildings {
namespace {

using testing::BuildingTestWorld;
using testing::IsShown;

// Cells in a row along x, found as the map service finds them.
class RowMapService : public maps::MockMapService {
 public:
  void AddCell(engine::Scene& scene, const engine::Template& cellTemplate,
               const glm::vec3& position) {
    engine::GameObject& object = scene.Instantiate(cellTemplate);
    object.GetTransform().SetPosition(position);
    // The cell keeps working with the view of the object just created, so the template must carry
    // a SquareCellView.
    _cells.push_back(
        std::make_shared<maps::SquareCell>(*object.GetComponent<maps::SquareCellView>()));
  }
  [[nodiscard]] const std::vector<std::shared_ptr<maps::SquareCell>>& Cells() const override {
    return _cells;
  }
  // Returns the nearest cell that can be a starting cell, or null when none is within the limit.
  [[nodiscard]] std::shared_ptr<maps::SquareCell> GetCellClosestToPosition(
      const glm::vec3& position, float maxDistance) const override {
    std::shared_ptr<maps::SquareCell> best;
    // The limit is compared with a squared distance: a maxDistance of 0.3 accepts cells up to
    // about 0.55 away. On an exact tie the later cell in the row wins.
    float bestDistance = maxDistance;
    for (const auto& cell : _cells) {
      const glm::vec3 d = position - cell->Position();
      const float distance = glm::dot(d, d);
      if (cell->CanBeAStartingCell() && distance <= bestDistance) {
        best = cell;
        bestDistance = distance;
      }
    }
    return best;
  }

 private:
  std::vector<std::shared_ptr<maps::SquareCell>> _cells;
};

// Records what the service asks of the units. Slow motion is also passed on to the mock, so
// IsSlowMotionOn keeps answering with the current state while the list holds the whole sequence of
// changes.
class SpyUnitService : public units::MockUnitService {
 public:
  void SetIsSlowMotionOn(bool value) override {
    MockUnitService::SetIsSlowMotionOn(value);
    slowMotionChanges.push_back(value);
  }
  // Counts the call and returns null, so a spawner hit can be tested without creating a real unit.
  std::shared_ptr<units::Unit> SpawnUnit() override {
    ++spawned;
    return nullptr;
  }
  std::vector<bool> slowMotionChanges;
  int spawned = 0;
};

// Sums the amounts instead of changing a balance, so a test can tell that the service neither
// charged nor paid.
class SpyCurrencyService : public currency::MockCurrencyService {
 public:
  void SpendTokens(int amount) override { spent += amount; }
  void AddTokens(int amount) override { added += amount; }
  int spent = 0;
  int added = 0;
};

// Offers the building settings to the injection under the field name the lookup uses.
struct TestConfig : core::ISettingsRecord {
  void DeclareFields(core::SettingsFields& fields) const override {
    fields.Field("_buildingServiceSettings", settings);
  }
  // Not owned here: the pointer is taken from a shared one, so it relies on the world's content
  // keeping the record alive.
  BuildingServiceSettings* settings = nullptr;
};

class BuildingServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject& cameraObject = world.scene.CreateObject("Camera");
    // The cells lie at x 0, 1 and 2, so x 1 puts the camera above the middle one.
    cameraObject.GetTransform().SetPosition({1.0f, 10.0f, 0.0f});
    cameraObject.GetTransform().SetRotation(
        engine::EulerRotation({90.0f, 0.0f, 0.0f}));  // looking down, +z up
    camera = &cameraObject.AddComponent<engine::Camera>();
    for (int i = 0; i < 3; ++i) {
      map.AddCell(world.scene, *world.content.FindTemplate("PFB_TestCell"),
                  {static_cast<float>(i), 0.0f, 0.0f});
    }
    config.settings = world.content.Find<BuildingServiceSettings>("BuildingServiceSettings").get();
    std::vector<core::IZorService*> services = {&currency, &map, &units, &service};
    core::ZorInjectAttribute::Inject(services, camera, config);

    service.OnBuilt() += [this](const std::shared_ptr<Building>& b) { Log("built", b); };
    service.OnStartPreviewBuilding() +=
        [this](const std::shared_ptr<Building>& b) { Log("start", b); };
    service.OnStopPreviewBuilding() += [this] { events.push_back("stop"); };
    // The flag becomes a different word in the log, which lets a test tell a moved building's
    // merge from a bought one's.
    service.OnMerged() += [this](const std::shared_ptr<Building>& b, bool wasPlaced) {
      Log(wasPlaced ? "merged placed" : "merged bought", b);
    };
  }

  // Gives entries such as "built wall t1". The tier is read when the event fires, so a merge entry
  // shows whether the tier had already gone up.
  void Log(const std::string& what, const std::shared_ptr<Building>& building) {
    events.push_back(what + " " + building->Model()->Id() + " t" +
                     std::to_string(building->Tier()));
  }

  [[nodiscard]] glm::vec2 ScreenOf(const glm::vec3& world) const {
    return glm::vec2(camera->WorldToScreenPoint(world));
  }
  [[nodiscard]] glm::vec3 CellPosition(int cell) const {
    return map.Cells()[static_cast<std::size_t>(cell)]->Position();
  }
  [[nodiscard]] const std::shared_ptr<maps::SquareCell>& Cell(int cell) const {
    return map.Cells()[static_cast<std::size_t>(cell)];
  }
  // The nearest cell is 3 units away, far outside the 0.3 limit that ReleaseOver uses.
  [[nodiscard]] static glm::vec3 OffBoard() { return {0.0f, 0.0f, -3.0f}; }

  // A frame in which the pointer is held over a point.
  void HoldOver(const glm::vec3& point) {
    // The pointer is set before the service ticks so that the tick sees it. The world frame comes
    // last, and objects the tick has destroyed are gone when it returns.
    world.input.BeginFrame();
    world.input.PointerMove(ScreenOf(point));
    service.Tick(BuildingTestWorld::kFrame, BuildingTestWorld::kFrame);
    world.Frame();
  }
  // A frame in which the pointer is released over a point; a press that began on a cell also
  // ends there, before the service's tick, as the input service raises it.
  void ReleaseOver(const glm::vec3& point, bool pressBeganOnCell) {
    world.input.BeginFrame();
    world.input.PointerRelease(ScreenOf(point));
    if (pressBeganOnCell) {
      // Over no cell the lookup gives null and the event is raised with that null, which stands
      // for a press that ended off the board.
      map.OnCellClickedUp().Invoke(map.GetCellClosestToPosition(point, 0.3f));
    }
    service.Tick(BuildingTestWorld::kFrame, BuildingTestWorld::kFrame);
    world.Frame();
  }
  void PressOn(int cell) {
    world.input.BeginFrame();
    world.input.PointerPress(ScreenOf(CellPosition(cell)));
    // The press event is raised by hand before the tick, so the service already holds the building
    // when it reads the pointer.
    map.OnCellClickedDown().Invoke(Cell(cell));
    service.Tick(BuildingTestWorld::kFrame, BuildingTestWorld::kFrame);
    world.Frame();
  }
  // The press on an offer card, below the board, takes a building of the kind.
  std::shared_ptr<Building> Buy(const std::string& id) {
    // No tick runs here, so the building is returned as it was taken, before it has followed the
    // pointer anywhere.
    world.input.BeginFrame();
    world.input.PointerPress(ScreenOf(OffBoard()));
    service.SpawnMouseBuilding(world.Model(id));
    return service.MouseBuilding();
  }
  // Buys a building of the kind and drops it on the cell.
  std::shared_ptr<Building> Place(const std::string& id, int cell) {
    // The press began off the board, so no cell click is raised on release. The result is whatever
    // stands on the cell afterwards: the new building, the older one after a merge, or null if
    // nothing was placed.
    Buy(id);
    HoldOver(CellPosition(cell));
    ReleaseOver(CellPosition(cell), false);
    return service.FindBuildingByCell(Cell(cell));
  }
  [[nodiscard]] bool Buildable(int cell) const { return Cell(cell)->View()->IsBuildable(); }
  // "green", "red" or "" for each cell.
  [[nodiscard]] std::vector<std::string> Highlights() const {
    std::vector<std::string> shown;
    for (const auto& cell : map.Cells()) {
      const auto* renderer = cell->View()
                                 ->GetTransform()
                                 .Find("Highlight")
                                 ->GetGameObject()
                                 .GetComponent<engine::MeshRenderer>();
      // A hidden highlight gives an empty string. A visible one that does not have the settings'
      // green is reported as red, whatever its colour is.
      if (!renderer->Visible()) {
        shown.emplace_back();
      } else {
        shown.emplace_back(renderer->GetColor() == config.settings->GreenMaterial() ? "green"
                                                                                    : "red");
      }
    }
    return shown;
  }

  // Members are destroyed in reverse order, so the world outlives the service, which was built
  // with a reference to its scene.
  BuildingTestWorld world;
  engine::Camera* camera = nullptr;
  RowMapService map;
  SpyUnitService units;
  SpyCurrencyService currency;
  BuildingService service{world.scene};
  TestConfig config;
  std::vector<std::string> events;
};

TEST_F(BuildingServiceTest, BoughtBuildingFollowsThePointerAndIsPlacedOnAFreeCell) {
  const std::shared_ptr<Building> wall = Buy("wall");
  ASSERT_TRUE(wall);
  ASSERT_NE(service.BuildingsParent(), nullptr);
  EXPECT_EQ(service.BuildingsParent()->Name(), "Buildings");
  EXPECT_EQ(wall->View()->GetTransform().Parent(), &service.BuildingsParent()->GetTransform());
  EXPECT_TRUE(units.IsSlowMotionOn());
  // A held building is not listed until it has been put down.
  EXPECT_TRUE(service.All().empty());

  HoldOver(OffBoard());
  // Off the board the building hangs 0.25 above the pointer's own point.
  EXPECT_LT(glm::distance(wall->Position(), OffBoard() + glm::vec3(0.0f, 0.25f, 0.0f)),
            1e-4f);  // floats
  // The pointer is 0.1 off the centre on both axes, yet the building must sit exactly over the
  // cell: near a free cell it snaps.
  HoldOver(CellPosition(1) + glm::vec3(0.1f, 0.0f, 0.1f));
  EXPECT_LT(glm::distance(wall->Position(), CellPosition(1) + glm::vec3(0.0f, 0.25f, 0.0f)), 1e-4f);
  ReleaseOver(CellPosition(1), false);

  // For a plain placement the preview stops before the built event; a merge of a bought building
  // has the opposite order.
  EXPECT_EQ(events, (std::vector<std::string>{"start wall t1", "stop", "built wall t1"}));
  ASSERT_EQ(service.All().size(), 1u);
  EXPECT_EQ(service.All()[0], wall);
  EXPECT_EQ(wall->Cell(), Cell(1));
  EXPECT_FALSE(Buildable(1));
  EXPECT_FALSE(Cell(1)->View()->IsPassable());  // the wall is not passable
  EXPECT_FALSE(service.MouseBuilding());
  EXPECT_FALSE(units.IsSlowMotionOn());
  EXPECT_EQ(currency.spent, 0);  // the card is paid by the HUD
}

TEST_F(BuildingServiceTest, OneCellAtATimeShowsGreenWhereTheBuildingCanGoOrMergeAndRedElsewhere) {
  // Leaves the middle cell free between two different kinds, so one row offers a free, a blocked
  // and a mergeable cell.
  Place("wall", 0);
  Place("mine", 2);
  Buy("wall");
  HoldOver(CellPosition(1));
  EXPECT_EQ(Highlights(), (std::vector<std::string>{"", "green", ""}));
  HoldOver(CellPosition(2));  // another kind
  EXPECT_EQ(Highlights(), (std::vector<std::string>{"", "", "red"}));
  HoldOver(CellPosition(0));  // an equal building: merge
  EXPECT_EQ(Highlights(), (std::vector<std::string>{"green", "", ""}));
  HoldOver(OffBoard());
  EXPECT_EQ(Highlights(), (std::vector<std::string>{"", "", ""}));
  // A red highlight is brought back before the release, so the last check proves that a refused
  // drop clears it too.
  HoldOver(CellPosition(2));
  ReleaseOver(CellPosition(2), false);
  EXPECT_EQ(Highlights(), (std::vector<std::string>{"", "", ""}));
}

TEST_F(BuildingServiceTest, BoughtBuildingDroppedWhereItCannotGoIsRemovedForFree) {
  Place("mine", 0);
  // Drops the entries made by placing the mine, so that the loop compares just the wall's events.
  events.clear();
  // The two points differ in z, -3 and 0, which is what the trace prints to tell the failing case.
  for (const glm::vec3& drop : {OffBoard(), CellPosition(0)}) {  // off the board, on another kind
    SCOPED_TRACE(drop.z);
    const std::shared_ptr<Building> wall = Buy("wall");
    HoldOver(drop);
    ReleaseOver(drop, false);
    // The test still holds the building through its shared pointer; what is gone is its view in
    // the scene.
    EXPECT_EQ(wall->View(), nullptr);
    EXPECT_EQ(service.All().size(), 1u);
    EXPECT_EQ(events, (std::vector<std::string>{"start wall t1", "stop"}));
    events.clear();
  }
  EXPECT_EQ(currency.spent, 0);
}

TEST_F(BuildingServiceTest, BoughtBuildingMergesIntoAnEqualOne) {
  const auto target = Place("wall", 0);
  events.clear();
  const std::shared_ptr<Building> dragged = Buy("wall");
  HoldOver(CellPosition(0));
  EXPECT_FALSE(dragged->View()->GetGameObject().ActiveSelf());  // the target stands for the result
  ReleaseOver(CellPosition(0), false);

  // The merge is announced while the preview is still on, and with the new tier: the target was t1
  // and is logged as t2.
  EXPECT_EQ(events, (std::vector<std::string>{"start wall t1", "merged bought wall t2", "stop"}));
  EXPECT_EQ(target->Tier(), 2);
  EXPECT_EQ(dragged->View(), nullptr);
  EXPECT_EQ(service.All().size(), 1u);
  EXPECT_EQ(currency.spent, 0);  // the HUD's checkout pays for merges too
}

TEST_F(BuildingServiceTest, PlacedBuildingMergesIntoAnEqualOneAndFreesItsCell) {
  const auto target = Place("wall", 0);
  const auto moved = Place("wall", 1);
  events.clear();
  // The building is taken from its cell by a press on the board, not from an offer card, so the
  // release must also end a cell click.
  PressOn(1);
  EXPECT_EQ(service.MouseBuilding(), moved);
  HoldOver(CellPosition(0));
  ReleaseOver(CellPosition(0), true);

  // Moving a placed building into another one reports two stops, one before and one after the
  // merge, where a bought building reports one. Handlers of the stop event must cope with the
  // second.
  EXPECT_EQ(events,
            (std::vector<std::string>{"start wall t1", "stop", "merged placed wall t2", "stop"}));
  EXPECT_EQ(target->Tier(), 2);
  ASSERT_EQ(service.All().size(), 1u);
  EXPECT_EQ(service.All()[0], target);
  EXPECT_TRUE(Buildable(1));
  EXPECT_EQ(currency.spent, 0);
}

TEST_F(BuildingServiceTest, MergeAboveMaxTierIsRefused) {
  const auto target = Place("wall", 0);
  // Placed buildings start at tier 1, so adding 2 reaches the limit, and one more merge would need
  // tier 4.
  target->IncreaseTier(2);  // tier 3 = MaxTier
  const auto placed = Place("wall", 1);

  const std::shared_ptr<Building> bought = Buy("wall");
  HoldOver(CellPosition(0));
  // The dragged building stays visible because no merge is possible here; over a target that can
  // take it, it is hidden.
  EXPECT_TRUE(bought->View()->GetGameObject().ActiveSelf());
  ReleaseOver(CellPosition(0), false);
  EXPECT_EQ(bought->View(), nullptr);  // removed

  // The same refused merge with a placed building ends differently: it goes back to its cell,
  // while the bought one was removed.
  PressOn(1);
  HoldOver(CellPosition(0));
  ReleaseOver(CellPosition(0), true);
  EXPECT_EQ(placed->Cell(), Cell(1));  // returned
  EXPECT_LT(glm::distance(placed->Position(), CellPosition(1) + glm::vec3(0.0f, 0.25f, 0.0f)),
            1e-4f);
  EXPECT_EQ(target->Tier(), 3);
  EXPECT_EQ(service.All().size(), 2u);
  EXPECT_EQ(currency.spent, 0);
}

TEST_F(BuildingServiceTest, PlacedBuildingMovesToAFreeCellOrReturnsToItsOwn) {
  const auto wall = Place("wall", 0);
  PressOn(0);
  EXPECT_TRUE(units.IsSlowMotionOn());
  // The building still occupies its cell while it is dragged, so there is no snapping and the
  // offset of 0.1 stays in its position.
  HoldOver(CellPosition(0) + glm::vec3(0.1f, 0.0f, 0.0f));  // its own cell: occupied, floats
  EXPECT_LT(glm::distance(wall->Position(), CellPosition(0) + glm::vec3(0.1f, 0.25f, 0.0f)), 1e-4f);
  ReleaseOver(CellPosition(0), true);
  EXPECT_EQ(wall->Cell(), Cell(0));

  PressOn(0);
  HoldOver(CellPosition(2));
  ReleaseOver(CellPosition(2), true);
  EXPECT_EQ(wall->Cell(), Cell(2));
  // A move has to update both cells: the old one is free again and the new one is taken.
  EXPECT_TRUE(Buildable(0));
  EXPECT_FALSE(Buildable(2));
  EXPECT_LT(glm::distance(wall->Position(), CellPosition(2) + glm::vec3(0.0f, 0.25f, 0.0f)), 1e-4f);
  EXPECT_FALSE(units.IsSlowMotionOn());
}

TEST_F(BuildingServiceTest, TappingAPlacedBuildingSelectsItAndShowsItsDeleteButton) {
  const auto wall = Place("wall", 0);
  const auto other = Place("mine", 1);
  PressOn(0);
  // Press and release on the same cell with no drag between them count as a tap, which selects and
  // leaves the building in place.
  ReleaseOver(CellPosition(0), true);
  EXPECT_EQ(service.SelectedBuilding(), wall);
  EXPECT_TRUE(IsShown(*wall->View(), "Canvas/Delete"));
  EXPECT_EQ(wall->Cell(), Cell(0));

  // Dragging the second building off the board clears the selection of the first and hides its
  // button, and the dragged building itself returns to its cell.
  PressOn(1);
  HoldOver(OffBoard());
  ReleaseOver(OffBoard(), true);  // ends off every cell: nothing selected
  EXPECT_FALSE(service.SelectedBuilding());
  EXPECT_FALSE(IsShown(*wall->View(), "Canvas/Delete"));
  EXPECT_EQ(other->Cell(), Cell(1));
}

TEST_F(BuildingServiceTest, DeleteButtonRemovesTheSelectedBuildingWithoutRefundOrEvent) {
  const auto wall = Place("wall", 0);  // not passable
  PressOn(0);
  ReleaseOver(CellPosition(0), true);
  // Taking and releasing the wall has logged a preview, so the list is emptied to prove that the
  // deletion itself reports nothing.
  events.clear();
  auto* button = wall->View()
                     ->GetTransform()
                     .Find("Canvas/Delete")
                     ->GetGameObject()
                     .GetComponent<engine::ui::Button>();
  // The list, the selection and the cell are updated within this call, before another frame runs.
  // The view is checked after the next world frame, when the destroyed object is really gone.
  button->Press();
  EXPECT_TRUE(service.All().empty());
  EXPECT_FALSE(service.SelectedBuilding());
  EXPECT_TRUE(Buildable(0));
  EXPECT_TRUE(Cell(0)->View()->IsPassable());
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(currency.added + currency.spent, 0);
  world.Frame();
  EXPECT_EQ(wall->View(), nullptr);
}

TEST_F(BuildingServiceTest, PressOnAPlacedBuildingStartsAPreviewWithItsVolumeOff) {
  const auto wall = Place("wall", 0);
  // The volume is taken as the first component of its object, so a component added ahead of it in
  // the template would change what this test looks at.
  const auto* volume =
      wall->View()->GetTransform().Find("Volume")->GetGameObject().Components()[0].get();
  EXPECT_TRUE(volume->Enabled());
  events.clear();
  PressOn(0);
  EXPECT_FALSE(volume->Enabled());
  EXPECT_EQ(events, (std::vector<std::string>{"start wall t1"}));
  // Even a tap without a move must undo what the press did: the volume is on again and the last
  // slow motion change is off.
  ReleaseOver(CellPosition(0), true);
  EXPECT_TRUE(volume->Enabled());
  EXPECT_EQ(units.slowMotionChanges.back(), false);
}

TEST_F(BuildingServiceTest, EndOfMatchDestroysViewsTwiceInOneFrameHarmlessly) {
  Place("wall", 0);
  Place("mine", 1);
  // Ending the fight destroys the views but keeps the buildings listed. DestroyBuildings follows
  // with no frame between, so it meets views that are already due to be destroyed, and must still
  // leave the parent without children.
  units.OnFightEnded().Invoke(true);
  ASSERT_EQ(service.All().size(), 2u);
  service.DestroyBuildings();
  EXPECT_TRUE(service.All().empty());
  world.Frame();
  EXPECT_EQ(service.BuildingsParent()->GetTransform().ChildCount(), 0);
}

TEST_F(BuildingServiceTest, AfterTheEndOfAMatchAllStillListsBuildingsWithoutViews) {
  const auto wall = Place("wall", 0);
  units.OnFightEnded().Invoke(false);
  world.Frame();
  ASSERT_EQ(service.All().size(), 1u);
  // Code that walks through All after a match has to expect buildings whose view is null.
  EXPECT_EQ(wall->View(), nullptr);
}

TEST_F(BuildingServiceTest, SpawnersOnALoadedMapAddAUnitPerHitAndTellIt) {
  engine::GameObject& board = world.scene.CreateObject("Board");
  auto& mapView = board.AddComponent<maps::MapView>();
  engine::GameObject& spawnerObject =
      world.scene.Instantiate(*world.content.FindTemplate("PFB_TestSpawner"));
  // The spawner is placed under the board before the map is loaded, because the service is given
  // just the map view and has to find the spawner from there.
  spawnerObject.GetTransform().SetParent(&board.GetTransform());
  auto& spawner = *spawnerObject.GetComponent<UnitSpawnerView>();
  std::vector<UnitSpawnerView*> told;
  service.OnUnitSpawnerHit() += [&told](UnitSpawnerView& hit) { told.push_back(&hit); };
  engine::GameObject& unit = world.scene.CreateObject("Unit");
  unit.AddComponent<units::UnitView>();

  service.LoadBuildingsFromMap(mapView);
  // The same unit enters twice and counts twice: hits are not filtered by unit, and each one
  // spawns once and raises the event once.
  spawner.OnChildTriggerEnter(unit);
  spawner.OnChildTriggerEnter(unit);
  EXPECT_EQ(units.spawned, 2);
  EXPECT_EQ(told, (std::vector<UnitSpawnerView*>{&spawner, &spawner}));
}

TEST_F(BuildingServiceTest, EconomyBuildingsAreCountedForCurrencyAndUnits) {
  Place("mine", 0);
  Place("wall", 1);
  Place("mine", 2);
  // The getter returns a callable and the second pair of parentheses runs it, so the count is made
  // on demand. Two of the three placed buildings are mines, and both services must see 2.
  EXPECT_EQ(currency.GetNumberOfEconomyBuildings()(), 2);
  EXPECT_EQ(units.GetNumberOfEconomyBuildings()(), 2);
}

TEST_F(BuildingServiceTest, CanBeMergedIgnoresTiers) {
  const auto wall = Place("wall", 0);
  // The wall is now at the highest tier, and the answer is still yes: CanBeMerged compares kinds,
  // and whether a drop is accepted is decided separately. A caller cannot take a yes as a promise
  // that the merge will happen.
  wall->IncreaseTier(2);
  EXPECT_TRUE(service.CanBeMerged(world.Model("wall")));
  EXPECT_FALSE(service.CanBeMerged(world.Model("wall_twin")));
}

TEST_F(BuildingServiceTest, RolledBumpersAreThreeDrawsFromTheBumperPool) {
  const auto& pool = config.settings->BumperModels();
  // The draws are random, so the roll is repeated. Just the count and the membership in the pool
  // are checked, which leaves room for the same bumper to come up more than once.
  for (int roll = 0; roll < 20; ++roll) {
    const auto bumpers = service.RollBumperModels();
    ASSERT_EQ(bumpers.size(), 3u);
    for (const auto& bumper : bumpers)
      EXPECT_NE(std::find(pool.begin(), pool.end(), bumper), pool.end());
  }
  // The single building offer comes from its own pool, separate from the bumpers.
  const auto& buildings = config.settings->BuildingModels();
  EXPECT_NE(std::find(buildings.begin(), buildings.end(), service.RollBuildingModel()),
            buildings.end());
}

// The draw is passed in, so the choice is fixed. Weights are taken from it in pool order until
// nothing is left: with weights 0, 1 and 2, a draw of 1.01 leaves 1.01, then 0.01, then -1.99, so
// the third model wins.
TEST(WeightedRandomBuildingModel, FirstModelWhoseRemainderReachesZeroWins) {
  RecordBuilder records;
  auto weighted = [&records](float weight) {
    return records.Build<BuildingModel>({{"_rollWeight", weight}});
  };
  const auto zero = weighted(0.0f);
  const auto one = weighted(1.0f);
  const auto two = weighted(2.0f);
  const auto lastZero = weighted(0.0f);
  struct Case {
    std::vector<std::shared_ptr<BuildingModel>> pool;
    float draw;
    std::shared_ptr<BuildingModel> expected;
  };
  // The pool order matters as much as the weights. In the last case 1.5 minus 1 leaves 0.5, the
  // weight of 0 takes nothing away, and the last model is returned because the pool has run out,
  // so the result is not null.
  const std::vector<Case> cases = {
      {{zero, one, two}, 0.0f, zero},  // weight 0 first wins only an exact 0
      {{zero, one, two}, 0.5f, one},
      {{zero, one, two}, 1.0f, one},  // the remainder reaching exactly 0 stops
      {{zero, one, two}, 1.01f, two},
      {{zero, one, two}, 3.0f, two},
      {{one, lastZero}, 1.0f, one},       // a weight-0 model last is never reached...
      {{one, lastZero}, 1.5f, lastZero},  // ...unless float error leaves a positive remainder
  };
  for (const Case& c : cases) {
    // The trace prints the draw alone, and 1.0 is used with two pools, so the expected model tells
    // those cases apart.
    SCOPED_TRACE(c.draw);
    EXPECT_EQ(BuildingService::GetWeightedRandomBuildingModel(c.pool, c.draw), c.expected);
  }
}

}  // namespace
}  // namespace zor::buildings
