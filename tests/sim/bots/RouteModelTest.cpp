/*
 * Checks the bots' route model against the real game: the cells RouteModel predicts must equal, in
 * order, those a shot unit rolls over. The comparison is made on the first board and again after a
 * bumper is dragged onto it. The view is refreshed with NewFrame before each prediction.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/features/map/SquareCell.h"
#include "game/features/ui/HUDUIView.h"
#include "game/features/units/Unit.h"
#include "game/features/units/UnitService.h"
#include "game/installers/FreshSessionTest.h"
#include "sim/MatchView.h"
#include "sim/bots/PurchasePlanner.h"
#include "sim/bots/RouteModel.h"
#include "support/MatchDriver.h"

namespace zor::sim {
namespace {

class RouteModelTest : public installers::FreshSessionTest {};

// The cells a unit rolls over from the shot until it leaves the board, in order.
std::vector<std::size_t> Rolled(ui::MatchDriver& game, const MatchView& view) {
  const units::UnitService& units = view.Units();
  std::shared_ptr<units::Unit> unit;
  std::vector<std::size_t> cells;
  // At most 1200 frames are played, so a unit that never leaves the board ends the loop instead of
  // hanging the test.
  for (int frame = 0; frame < 60 * 20; ++frame) {
    game.Frame();
    // The last unit in the wave list is picked once and then followed; holding the shared pointer
    // keeps it alive even if the wave drops it.
    if (unit == nullptr && !units.WaveUnits().empty()) unit = units.WaveUnits().back();
    if (unit == nullptr) continue;
    std::optional<std::size_t> on;
    for (std::size_t i = 0; i < view.Cells().size(); ++i) {
      const glm::vec3 d = view.Cells()[i]->Position() - unit->Position();
      // Squared distance on the ground plane, height ignored: offsets of 0.15 and 0.1 give 0.0325,
      // under 0.04, so the unit is on the cell.
      if (d.x * d.x + d.z * d.z < 0.2f * 0.2f) on = i;
    }
    // Many frames on one cell give one entry, but a cell entered again after another is listed
    // again.
    if (on && (cells.empty() || cells.back() != *on)) cells.push_back(*on);
    // Being between two cells is not enough to stop; the unit must also have reached the cannon.
    if (!on && !cells.empty() && unit->IsCannonReached()) break;
  }
  return cells;
}

TEST_F(RouteModelTest, ThePathItReadsIsThePathAShotUnitRolls) {
  ui::MatchDriver game(3);
  MatchView view(game.session);
  game.Tap(*view.PressPoint(
      game.hud->GetHUDUIView()->GetTransform().Find("Arena/Start")->GetGameObject()));
  ASSERT_TRUE(game.RunUntil(
      [&] { return view.Units().CurrentRound() == 1 && !view.Units().WaveUnits().empty(); }));

  // The first board's pre-placed bumpers already turn the stream.
  view.NewFrame();
  const std::vector<std::size_t> presets = RouteModel(view).PathCells();
  ASSERT_GE(presets.size(), 3u);
  EXPECT_EQ(Rolled(game, view), presets);

  // The planner's best bumper, dropped where it says, turns the stream as the model says.
  view.NewFrame();
  std::optional<Purchase> bumper;
  // Takes the first bumper with a positive gain, in the order Candidates returns them.
  for (const Purchase& purchase : PurchasePlanner::Candidates(view)) {
    if (purchase.card.kind == MatchView::CardKind::BUMPER && purchase.gain > 0.0) {
      bumper = purchase;
      break;
    }
  }
  ASSERT_TRUE(bumper.has_value()) << "a bumper on the path is worth something";
  game.Drag(bumper->card.point, *bumper->target);
  // The board changed with the drop, so the view is refreshed before the model reads it.
  view.NewFrame();
  const std::vector<std::size_t> turned = RouteModel(view).PathCells();
  EXPECT_NE(turned, presets) << "the new bumper stands on the path and turns it";
  EXPECT_EQ(Rolled(game, view), turned);
}

}  // namespace
}  // namespace zor::sim
