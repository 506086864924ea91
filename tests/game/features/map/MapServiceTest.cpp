/*
 * Tests the map service on the fixture board: loading and unloading, cell lookup by position, and
 * the translation of pointer events into cell events. Tests raise events on the scripted input
 * service with screen points made by ScreenOf, and the map service sends them back through the
 * camera to a board position and a cell. Record writes what comes out as text, which is compared
 * with the expected log. A board must be loaded before its cells can be looked up by name.
 */
#include <cmath>
#include <sstream>

#include "engine/render/MeshRenderer.h"
#include "game/features/map/Cannon.h"
#include "game/features/map/MapTestBoard.h"
#include "game/features/map/MapView.h"

namespace zor::maps::testing {
namespace {

class MapServiceTest : public MapTestBoard {
 protected:
  // Logs the three cell events as text, with "-" for a missing cell. Adding 0.0f after rounding
  // turns a negative zero into a plain one, so -0.001 is written as 0 and not as -0.
  void Record() {
    map.OnCellClickedDown() +=
        [this](const std::shared_ptr<SquareCell>& cell) { log.push_back("down " + NameOf(cell)); };
    map.OnCellHeld() += [this](const std::shared_ptr<SquareCell>& cell, glm::vec3 point) {
      // Two decimals are all the camera round trip promises.
      const auto shown = [](float v) { return std::round(v * 100.0f) / 100.0f + 0.0f; };
      std::ostringstream text;
      text << "held " << NameOf(cell) << " " << shown(point.x) << "," << shown(point.y) << ","
           << shown(point.z);
      log.push_back(text.str());
    };
    map.OnCellClickedUp() +=
        [this](const std::shared_ptr<SquareCell>& cell) { log.push_back("up " + NameOf(cell)); };
  }
  // Lists the neighbours in their stored order, each followed by a space, with a star after the
  // diagonal ones.
  static std::string Names(const std::vector<SquareCellNeighbour>& neighbours) {
    std::string text;
    for (const SquareCellNeighbour& n : neighbours)
      text += NameOf(n.Cell()) + (n.IsDiagonal() ? "* " : " ");
    return text;
  }

  std::vector<std::string> log;
};

TEST_F(MapServiceTest, LoadMapReadsCellsInMapOrderWithTheirAuthoredNeighbours) {
  // Before a board is loaded the lookups give empty or null results, even with a generous search
  // distance.
  EXPECT_TRUE(map.Cells().empty());
  EXPECT_EQ(map.Cannon(), nullptr);
  EXPECT_EQ(map.GetCellClosestToPosition({0.0f, 0.0f, 0.0f}, 100.0f), nullptr);

  MapView* view = map.LoadMap(board);
  ASSERT_NE(view, nullptr);
  std::string order;
  for (const auto& cell : map.Cells()) order += NameOf(cell) + " ";
  // Map order runs along the columns of row 0 first, then row 1. The closest-cell test relies on
  // this order for its tie.
  EXPECT_EQ(order, "Cell_0_0 Cell_1_0 Cell_2_0 Cell_0_1 Cell_1_1 Cell_2_1 ");
  EXPECT_EQ(CellNamed("Cell_2_1")->Position(), glm::vec3(1.0f, 0.0f, 1.0f));
  EXPECT_EQ(CellNamed("Cell_2_1")->State(), SquareCellState::AVAILABLE);
  EXPECT_TRUE(CellNamed("Cell_2_1")->CanBeAStartingCell());

  // Cell_1_0 is in the middle of the bottom row, so it has three side neighbours and two corners.
  // Neighbours8 keeps the authored order, with the corners mixed in between the sides.
  EXPECT_EQ(Names(CellNamed("Cell_1_0")->Neighbours4()), "Cell_0_0 Cell_2_0 Cell_1_1 ");
  EXPECT_EQ(Names(CellNamed("Cell_1_0")->Neighbours8()),
            "Cell_0_0 Cell_2_0 Cell_0_1* Cell_1_1 Cell_2_1* ");
  EXPECT_EQ(Names(CellNamed("Cell_2_1")->Neighbours4()), "Cell_2_0 Cell_1_1 ");
  // Neighbours are the very cells of the board, not copies.
  EXPECT_EQ(CellNamed("Cell_0_0")->Neighbours4()[0].Cell(), CellNamed("Cell_1_0"));

  ASSERT_NE(map.Cannon(), nullptr);
  EXPECT_EQ(map.UnitsExitPoint(), glm::vec3(0.0f, 0.0f, 2.5f));
  EXPECT_EQ(map.WallDoorAnimator(), view->DoorAnimator());
  EXPECT_NE(map.WallDoorAnimator(), nullptr);
}

TEST_F(MapServiceTest, TheHighlightShowsAGivenColourAndHidesWithoutOne) {
  map.LoadMap(board);
  SquareCellView* view = CellNamed("Cell_0_1")->View();
  const auto* highlight =
      view->GetTransform().Find("Highlight")->GetGameObject().GetComponent<engine::MeshRenderer>();
  ASSERT_NE(highlight, nullptr);
  EXPECT_FALSE(highlight->Visible());
  const engine::Color green{0.0f, 1.0f, 0.0f, 1.0f};
  // The colour is passed by pointer so that null can mean no highlight.
  view->SetRendererMaterial(&green);
  EXPECT_TRUE(highlight->Visible());
  EXPECT_EQ(highlight->GetColor(), green);
  view->SetRendererMaterial(nullptr);
  EXPECT_FALSE(highlight->Visible());
}

TEST_F(MapServiceTest, ClosestCellIsTheLastCandidateWithinTheSquaredDistance) {
  map.LoadMap(board);
  // The limit is compared with the squared distance and is inclusive. A point 0.5 away from a cell
  // gives 0.25, so a limit of 0.25 finds it and 0.2499 does not. At (-0.5, 0, 0.5) four cells each
  // give 0.25 + 0.25 = 0.5.
  struct Case {
    glm::vec3 point;
    float maxDistance;
    const char* disabled;  // a cell that is no candidate, or nullptr
    const char* expected;
  };
  const Case cases[] = {
      {{-1.0f, 0.0f, 0.0f}, 0.0f, nullptr, "Cell_0_0"},     // on the cell, no slack
      {{-1.5f, 0.0f, 0.0f}, 0.25f, nullptr, "Cell_0_0"},    // exactly at the limit
      {{-1.5f, 0.0f, 0.0f}, 0.2499f, nullptr, "-"},         // just beyond it
      {{-1.0f, 1.0f, 0.0f}, 0.5f, nullptr, "-"},            // height counts too
      {{-0.5f, 0.0f, 0.5f}, 0.5f, nullptr, "Cell_1_1"},     // four cells tie: the last wins
      {{-0.5f, 0.0f, 0.5f}, 0.5f, "Cell_1_1", "Cell_0_1"},  // ... unless it is no candidate
      {{0.0f, 0.0f, 1.0f}, 0.5f, "Cell_1_1", "-"},  // the nearest is skipped, the rest too far
      {{5.0f, 0.0f, 5.0f}, 0.5f, nullptr, "-"},
  };
  for (const Case& c : cases) {
    // Sets the flag on each cell again for every case, so a cell disabled by the case before
    // becomes a candidate again.
    for (const auto& cell : map.Cells())
      cell->SetCanBeAStartingCell(c.disabled == nullptr || NameOf(cell) != c.disabled);
    EXPECT_EQ(NameOf(map.GetCellClosestToPosition(c.point, c.maxDistance)), c.expected)
        << c.point.x << "," << c.point.y << "," << c.point.z << " within " << c.maxDistance;
  }
}

TEST_F(MapServiceTest, PressesHoldsAndReleasesThroughTheCameraBecomeCellEvents) {
  map.LoadMap(board);
  Record();
  enum Action { Down, Hold, Up };
  struct Step {
    Action action;
    glm::vec3 world;
    bool overUI;
    std::vector<std::string> expected;
  };
  const glm::vec3 offBoard{3.0f, 0.0f, 3.0f};
  // The steps share one map service and their order matters, since whether a release is reported
  // depends on the press before it. The last release lands on Cell_1_0 and still sends nothing,
  // because its press hit no cell.
  const Step steps[] = {
      // A press on a cell, dragged off the board and released there.
      {Down, {0.1f, 0.0f, 0.0f}, false, {"down Cell_1_0"}},
      {Hold, {0.1f, 0.0f, 0.0f}, false, {"held Cell_1_0 0.1,0,0"}},
      {Hold, offBoard, false, {"held - 3,0,3"}},
      {Up, offBoard, false, {"up -"}},
      // A press on the UI sends nothing, nor does its release; holding still reports.
      {Down, {-1.0f, 0.0f, 1.0f}, true, {}},
      {Hold, {-1.0f, 0.0f, 1.0f}, true, {"held Cell_0_1 -1,0,1"}},
      {Up, {-1.0f, 0.0f, 1.0f}, false, {}},
      // A press on no cell: no down, and so no up.
      {Down, offBoard, false, {}},
      {Up, {0.0f, 0.0f, 0.0f}, false, {}},
  };
  int index = 0;
  for (const Step& step : steps) {
    log.clear();
    // The UI switch must be set before the event is raised, as the handlers run inside Invoke.
    input.overUI = step.overUI;
    const glm::vec2 screen = ScreenOf(step.world);
    if (step.action == Down) input.OnClickDown().Invoke(screen);
    if (step.action == Hold) input.OnClickHold().Invoke(screen);
    if (step.action == Up) input.OnClickUp().Invoke(screen);
    EXPECT_EQ(log, step.expected) << "step " << index;
    ++index;
  }
}

TEST_F(MapServiceTest, ARayAlongTheBoardMeetsItAtTheOrigin) {
  // Without the 90 degree pitch the camera looks along the board instead of down on it.
  // ScreenToMapPosition then falls back to the origin, and it does so before a board is loaded. A
  // press is treated the same way and lands on Cell_1_0, which lies at x = 1 - 1 = 0, z = 0.
  camera->GetTransform().SetRotation(engine::EulerRotation({0.0f, 0.0f, 0.0f}));
  EXPECT_EQ(map.ScreenToMapPosition({10.0f, 1500.0f}), glm::vec3(0.0f));
  map.LoadMap(board);
  Record();
  input.OnClickDown().Invoke({10.0f, 1500.0f});
  EXPECT_EQ(log, std::vector<std::string>{"down Cell_1_0"});  // the cell at the origin
}

TEST_F(MapServiceTest, AfterUnloadInputIsIgnoredAndTheOldCellsRemain) {
  map.LoadMap(board);
  Record();
  // The screen point is worked out once and reused for both boards, since the camera does not
  // move.
  const glm::vec2 onCell = ScreenOf({0.0f, 0.0f, 1.0f});
  input.OnClickDown().Invoke(onCell);
  map.UnloadMap();
  EXPECT_EQ(map.Cannon(), nullptr);
  EXPECT_EQ(map.WallDoorAnimator(), nullptr);
  EXPECT_EQ(map.Cells().size(), 6u);
  input.OnClickHold().Invoke(onCell);
  input.OnClickUp().Invoke(onCell);
  // Objects destroyed by the unload leave the scene at this flush, so the lookup by name comes
  // after it.
  scene.FlushDestroyed();
  EXPECT_EQ(scene.Find("MAP_Fixture"), nullptr);

  // The press from before the unload is forgotten: its release on the new board sends nothing.
  map.LoadMap(board);
  input.OnClickUp().Invoke(onCell);
  // The log is not cleared during this test, so this also shows that the hold and the release sent
  // while unloaded added nothing.
  EXPECT_EQ(log, std::vector<std::string>{"down Cell_1_1"});
}

}  // namespace
}  // namespace zor::maps::testing
