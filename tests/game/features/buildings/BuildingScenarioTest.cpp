/*
 * Starts a complete game session without a window and plays a short match through simulated
 * pointer input. SetUp steps the session once, looks up the building, unit and map services and
 * subscribes to their events, which the handlers collect in two lists. The test then starts the
 * fight, buys two buildings, checks the order of the events and runs frames until one of the
 * player's units changes class. Everything happens inside session steps, so input has to be set
 * before the step that should see it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/content/Content.h"
#include "framework/core/TickService.h"
#include "framework/core/ZorCoroutineRunner.h"
#include "game/features/buildings/BuildingService.h"
#include "game/features/buildings/instances/Building.h"
#include "game/features/buildings/models/BuildingModel.h"
#include "game/features/map/IMapService.h"
#include "game/features/map/SquareCell.h"
#include "game/features/units/IUnitService.h"
#include "game/features/units/Unit.h"
#include "game/installers/AppInstaller.h"
#include "game/installers/GameSession.h"
#include "support/ProcessState.h"
#include "support/TempDataFolder.h"

namespace zor::buildings {
namespace {

// Returns the first service that can be cast to T, which may be an interface or a concrete class,
// or null if none can. The installer's list is searched in order and the caller does not own the
// result.
template <class T>
T* Find(const installers::AppInstaller& installer) {
  for (core::IZorService* service : installer.Services()) {
    if (auto* found = dynamic_cast<T*>(service)) return found;
  }
  return nullptr;
}

// The whole game, headless, driven through the pointer as a player would: buy, drag, drop.
class BuildingScenarioTest : public ::testing::Test {
 protected:
  // The body runs after the members are constructed, so the session object already exists, but
  // before SetUp takes its first step. The destructor body likewise runs while the session is
  // still alive.
  BuildingScenarioTest() { ResetProcessStateForTests(); }
  ~BuildingScenarioTest() override { ResetProcessStateForTests(); }

  void SetUp() override {
    session.Step();  // builds and starts the services
    installers::AppInstaller& installer = *session.Installer();
    buildings = Find<BuildingService>(installer);
    units = Find<units::IUnitService>(installer);
    map = Find<maps::IMapService>(installer);
    // A fatal failure here leaves SetUp before the subscriptions below would use a null pointer.
    ASSERT_TRUE(buildings && units && map);
    buildings->OnStartPreviewBuilding() +=
        [this](const std::shared_ptr<Building>& b) { Log("start", *b); };
    buildings->OnStopPreviewBuilding() += [this] { events.push_back("stop"); };
    buildings->OnBuilt() += [this](const std::shared_ptr<Building>& b) { Log("built", *b); };
    buildings->OnMerged() +=
        [this](const std::shared_ptr<Building>& b, bool) { Log("merged", *b); };
    // Name and direction are copied at the moment of the change, because the unit moves on and may
    // turn again before the test looks.
    units->OnUnitClassChanged() += [this](const std::shared_ptr<units::Unit>& unit) {
      if (unit->IsYours()) changed.push_back({unit->Name(), unit->Direction()});
    };
  }

  // Buildings without a model or that cannot be moved are left out, which also keeps the Id call
  // from reaching a null model.
  void Log(const std::string& what, const Building& building) {
    if (building.Model() && building.IsMovable())
      events.push_back(what + " " + building.Model()->Id());
  }
  [[nodiscard]] glm::vec2 ScreenOf(const glm::vec3& world) {
    return glm::vec2(session.Scene().Context().mainCamera->WorldToScreenPoint(world));
  }
  // With a limit of 0.01 the point must be almost exactly the cell's own position.
  [[nodiscard]] std::shared_ptr<maps::SquareCell> CellAt(float x, float z) const {
    return map->GetCellClosestToPosition({x, 0.0f, z}, 0.01f);
  }
  void Frame() { session.Step(); }

  // Presses an offer card below the board, drags the new building over the board and lets go
  // over the cell.
  void BuyAndDrop(const std::string& id, const glm::vec3& cell) {
    const auto model = session.Scene().Context().content->Find<BuildingModel>(id);
    // A fatal assertion in a helper ends the helper, not the test that called it.
    ASSERT_NE(model, nullptr) << id;
    const glm::vec3 card{0.0f, 0.0f, -3.5f};
    // Each pointer event follows the same order: begin the input frame, set the pointer, step the
    // session.
    session.Input().BeginFrame();
    session.Input().PointerPress(ScreenOf(card));
    buildings->SpawnMouseBuilding(model);  // what the card's press does
    Frame();
    EXPECT_TRUE(units->IsSlowMotionOn());
    // The drag covers the way in ten equal steps. For the cell (1, 0, 1), step 5 is at (0.5, 0,
    // -1.25) and step 10 is on the cell itself, so the release happens where the pointer already
    // is.
    for (int step = 1; step <= 10; ++step) {
      session.Input().BeginFrame();
      session.Input().PointerMove(
          ScreenOf(card + (cell - card) * (static_cast<float>(step) / 10.0f)));
      Frame();
    }
    session.Input().BeginFrame();
    session.Input().PointerRelease(ScreenOf(cell));
    Frame();
    EXPECT_FALSE(units->IsSlowMotionOn());
  }

  // Declared before the session, so the data folder is set up first and removed last, after the
  // session has been destroyed.
  TempDataFolder data;
  installers::GameSession session{BATTALION_CONTENT_DIR, 11};
  BuildingService* buildings = nullptr;
  units::IUnitService* units = nullptr;
  maps::IMapService* map = nullptr;
  std::vector<std::string> events;
  struct Change {
    std::string name;
    glm::vec3 direction;
  };
  std::vector<Change> changed;
};

TEST_F(BuildingScenarioTest, ABoughtBumperSendsShotUnitsIntoAClassBuildingAndTheyComeOutChanged) {
  units->StartFight();  // the level service loads the board and its pre-placed buildings
  ASSERT_NE(map->Cannon(), nullptr);
  // Buildings of the board are in the same list as bought ones, so the count is taken before the
  // first purchase and later checks are relative to it.
  const std::size_t prePlaced = buildings->All().size();
  EXPECT_GT(prePlaced, 0u) << "the first board pre-places buildings";

  // Column x = 0 is the cannon's line: a right bumper on its second cell sends units along
  // row 1 through the archery range beside it.
  const glm::vec3 bumperCell{0.0f, 0.0f, 1.0f};
  const glm::vec3 rangeCell{1.0f, 0.0f, 1.0f};
  BuyAndDrop("archery_range", rangeCell);
  BuyAndDrop("bumper_right", bumperCell);
  EXPECT_EQ(events, (std::vector<std::string>{"start archery_range", "stop", "built archery_range",
                                              "start bumper_right", "stop", "built bumper_right"}));
  ASSERT_EQ(buildings->All().size(), prePlaced + 2);
  EXPECT_EQ(buildings->FindBuildingByCell(CellAt(1.0f, 1.0f))->Model()->Id(), "archery_range");
  EXPECT_EQ(buildings->FindBuildingByCell(CellAt(0.0f, 1.0f))->Model()->Id(), "bumper_right");

  // Stops at the first class change, or after 600 frames, which are the ten seconds named in the
  // failure text at 60 frames per second.
  for (int frame = 0; frame < 600 && changed.empty(); ++frame) Frame();
  ASSERT_FALSE(changed.empty()) << "no unit changed class in ten seconds of the wave";
  EXPECT_EQ(changed[0].name, "Archer");
  EXPECT_EQ(changed[0].direction, glm::vec3(1.0f, 0.0f, 0.0f)) << "it arrived turned by the bumper";
}

}  // namespace
}  // namespace zor::buildings
