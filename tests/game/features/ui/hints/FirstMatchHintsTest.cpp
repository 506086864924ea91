/*
 * Plays a new profile's match through taps and drags and checks which hint is on screen, where its
 * hand travels and what gets saved. HandPath samples the hand frame by frame, and Nearest and
 * LaneCellAt then compare those samples with the screen points of cards, pieces and cells. The
 * first test stops once a bumper is placed; the second goes on to the merge hint, then starts
 * another driver on the same data folder to see that nothing is shown again. StartMatch has to
 * come before any check of a drawn hint, because the hint stays hidden over the main menu.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/features/buildings/instances/Building.h"
#include "game/features/map/Cannon.h"
#include "game/features/ui/BuildingCardUIView.h"
#include "game/features/ui/BumperCardUIView.h"
#include "game/features/ui/FightUIView.h"
#include "game/features/ui/HUDUIView.h"
#include "game/features/ui/SurrenderUIView.h"
#include "game/features/ui/hints/FirstMatchHints.h"
#include "game/features/ui/hints/HintUIView.h"
#include "game/installers/FreshSessionTest.h"
#include "support/MatchDriver.h"
#include "support/TempDataFolder.h"

namespace zor::ui {
namespace {

// Both texts are compared with the view's text for equality, so a change of wording there has to
// be made here too.
constexpr const char* kPlacement = "Drag a bumper onto the cannon's lane!";
constexpr const char* kMerge = "Drop a piece on its twin to merge it!";

// A new profile's match, played through the pointer, with the hint over the fight screen.
class FirstMatchHintsTest : public ::testing::Test {
 protected:
  // The body runs after the data member is built, and the destructor's body before it is
  // destroyed, so both resets happen while the temporary folder exists.
  FirstMatchHintsTest() { ResetProcessStateForTests(); }
  ~FirstMatchHintsTest() override { ResetProcessStateForTests(); }

  static HintUIView& Hint(MatchDriver& game) {
    engine::GameObject* root = game.session.Scene().Find("HintUI");
    EXPECT_NE(root, nullptr) << "the HUD makes the hint view";
    return *root->GetComponent<HintUIView>();
  }
  // Returns void because ASSERT_TRUE leaves a function with a plain return. The tap only asks for
  // the match; RunUntil then steps the game until the fight screen is active.
  static void StartMatch(MatchDriver& game) {
    FightUIView& fight = *game.hud->GetFightUIView();
    game.Tap(game.ScreenPoint(*game.hud->GetHUDUIView(), "Arena/Start"));
    ASSERT_TRUE(game.RunUntil([&] { return fight.GetGameObject().ActiveInHierarchy(); }));
  }
  // Cards are counted from 0 but the slots are named from 1, so i = 0 finds BumperSlot1.
  static BumperCardUIView& BumperCard(MatchDriver& game, int i) {
    return *game.hud->GetFightUIView()
                ->GetTransform()
                .Find("Bottom/Offer/BumperSlot" + std::to_string(i + 1) + "/Card")
                ->GetGameObject()
                .GetComponent<BumperCardUIView>();
  }
  // The free cell straight ahead of the cannon whose screen point is nearest `point`.
  static std::shared_ptr<maps::SquareCell> LaneCellAt(MatchDriver& game, glm::vec2 point) {
    const glm::vec3 fire = game.map->Cannon()->FirePosition();
    std::shared_ptr<maps::SquareCell> best;
    float bestDistance = 1e9f;
    for (const auto& cell : game.map->Cells()) {
      // A lane cell shares the cannon's x to within 0.01 and lies strictly beyond the fire
      // position in z; cells beside or behind it are passed over.
      if (std::abs(cell->Position().x - fire.x) > 0.01f || cell->Position().z <= fire.z) continue;
      const float distance = glm::length(game.ScreenPoint(*cell) - point);
      if (distance < bestDistance) {
        best = cell;
        bestDistance = distance;
      }
    }
    // The point must fall within 2 screen units of the cell's own point, so a drag that ends
    // between cells gives null. With no cell in the lane the distance stays 1e9 and the result is
    // null as well.
    return bestDistance < 2.0f ? best : nullptr;
  }

  // Where the hand is drawn over one loop, frame by frame.
  static std::vector<glm::vec2> HandPath(MatchDriver& game) {
    std::vector<glm::vec2> path;
    // Seconds become frames at 60 a second, so a loop of 2 s would be 120 frames. The game really
    // advances by that much while the path is taken.
    for (int frame = 0; frame < static_cast<int>(HintUIView::kLoopDuration * 60.0f); ++frame) {
      game.Frame();
      // Frames with the hand hidden add no point, so the path can be empty; callers assert that it
      // isn't before they use it.
      if (Hint(game).IsHandShown()) path.push_back(Hint(game).HandPosition());
    }
    return path;
  }
  static bool IsOffered(const CardUIView& card) { return card.GetGameObject().ActiveInHierarchy(); }
  static glm::vec2 PieceAt(MatchDriver& game, const buildings::Building& piece) {
    return glm::vec2(
        game.session.Scene().Context().mainCamera->WorldToScreenPoint(piece.Position()));
  }
  static float Nearest(const std::vector<glm::vec2>& path, glm::vec2 point) {
    // An empty path gives 1e9, which fails the callers' "closer than" checks instead of passing
    // them by accident.
    float nearest = 1e9f;
    for (const glm::vec2& at : path) nearest = std::min(nearest, glm::length(at - point));
    return nearest;
  }

  TempDataFolder data;
};

TEST_F(FirstMatchHintsTest, ANewProfileIsShownWhereItsFirstBumperGoesUntilItPlacesOne) {
  MatchDriver game(7);
  HintUIView& hint = Hint(game);
  EXPECT_FALSE(hint.GetGameObject().ActiveInHierarchy()) << "nothing over the main menu";
  StartMatch(game);
  ASSERT_TRUE(hint.IsDrawn());
  EXPECT_EQ(hint.Text(), kPlacement);

  // The surrender dialog is drawn below the hint: the hint steps aside while it is open.
  FightUIView& fight = *game.hud->GetFightUIView();
  game.Tap(game.ScreenPoint(fight, "Surrender"));
  ASSERT_TRUE(fight.GetSurrenderUIView()->GetGameObject().ActiveInHierarchy());
  EXPECT_FALSE(hint.IsDrawn());
  game.Tap(game.ScreenPoint(*fight.GetSurrenderUIView(), "Panel/Cancel"));
  ASSERT_FALSE(fight.GetSurrenderUIView()->GetGameObject().ActiveInHierarchy());
  // One more frame runs after the dialog has closed before the hint is expected back.
  game.Frame();
  EXPECT_TRUE(hint.IsDrawn());

  // One loop of the hand: it presses on the first bumper card and lets go over the lane.
  const glm::vec2 card = game.ScreenPoint(BumperCard(game, 0), "Body");
  const std::vector<glm::vec2> path = HandPath(game);
  ASSERT_FALSE(path.empty());
  EXPECT_LT(Nearest(path, card), 60.0f) << "the drag starts on the card";
  glm::vec2 end = card;  // where the drag goes: the point farthest from the card
  // With samples 0, 150, 400 and 150 away from the card, the one at 400 is kept, whichever way the
  // hand moves.
  for (const glm::vec2& at : path) {
    if (glm::length(at - card) > glm::length(end - card)) end = at;
  }
  const std::shared_ptr<maps::SquareCell> lane = LaneCellAt(game, end);
  ASSERT_NE(lane, nullptr) << "the drag ends on a cell in front of the cannon";

  // The hint takes no press: the card under it is dragged onto that cell as shown.
  EXPECT_FALSE(data.Has("hints"));
  game.Drag(game.ScreenPoint(BumperCard(game, 0), "Body"), game.ScreenPoint(*lane));
  ASSERT_NE(game.buildings->FindBuildingByCell(lane), nullptr) << "the bumper stands on the lane";
  EXPECT_NE(hint.Text(), kPlacement);
  // The new piece may already have a twin on offer, in which case the merge hint follows at once;
  // otherwise the hint object is inactive.
  EXPECT_TRUE(!hint.GetGameObject().ActiveInHierarchy() || hint.Text() == kMerge);
  ASSERT_TRUE(data.Has("hints"));
  EXPECT_NE(data.Read("hints").find("\"IsPlacementHintShown\": true"), std::string::npos)
      << data.Read("hints");
}

TEST_F(FirstMatchHintsTest, TheFirstPossibleMergeIsShownOnceAndBothHintsAreRemembered) {
  {
    // The inner scope destroys this driver before the saved record is compared and the second run
    // begins.
    MatchDriver game(11);
    HintUIView& hint = Hint(game);
    StartMatch(game);
    const std::shared_ptr<maps::SquareCell> cell = game.FreeCell();
    ASSERT_NE(cell, nullptr);
    game.Drag(game.ScreenPoint(BumperCard(game, 0), "Body"), game.ScreenPoint(*cell));
    ASSERT_NE(game.buildings->FindBuildingByCell(cell), nullptr);

    // Whether a shown card or a placed piece could merge into an equal piece now.
    const FightUIView& fight = *game.hud->GetFightUIView();
    // Gathers the building card and the three bumper cards anew on each call; whether a card is
    // still on offer is left to the caller to check.
    const auto cards = [&] {
      std::vector<const CardUIView*> offered{fight.GetBuildingCardUIView()};
      for (int i = 0; i < 3; ++i) offered.push_back(&BumperCard(game, i));
      return offered;
    };
    // A twin can be met from two sides: by an offered card whose model fits while the twin is
    // below its top tier, or by a movable piece already on the board.
    const auto canMerge = [&](const std::shared_ptr<buildings::Building>& twin) {
      for (const CardUIView* card : cards()) {
        if (IsOffered(*card) && twin->CanMerge(card->BuildingModel()) &&
            twin->Tier() < twin->MaxTier()) {
          return true;
        }
      }
      for (const auto& piece : game.buildings->All()) {
        if (piece->IsMovable() && piece->CanMergeInto(twin.get())) return true;
      }
      return false;
    };
    const auto anyMerge = [&] {
      for (const auto& twin : game.buildings->All()) {
        if (twin->Model() != nullptr && canMerge(twin)) return true;
      }
      return false;
    };
    // The offer depends on the roll, so it is re-rolled until a merge is possible, at most 40
    // times. The hint must be absent before each new roll.
    for (int roll = 0; roll < 40 && !anyMerge(); ++roll) {
      EXPECT_FALSE(hint.GetGameObject().ActiveInHierarchy()) << "nothing to merge yet";
      game.Tap(game.ScreenPoint(fight, "Bottom/Offer/Reroll"));
    }
    ASSERT_TRUE(anyMerge()) << "a board piece or a re-rolled card has a twin";
    game.Frame();
    ASSERT_TRUE(hint.IsDrawn());
    EXPECT_EQ(hint.Text(), kMerge);
    // The record is already written while the hint is still on screen, not when it goes away.
    EXPECT_NE(data.Read("hints").find("\"IsMergeHintShown\": true"), std::string::npos);

    // The hand rests on a piece that has a twin, and passes the twin (a card, pressed anywhere
    // on its face, or a piece).
    const std::vector<glm::vec2> path = HandPath(game);
    ASSERT_FALSE(path.empty());
    bool shown = false;
    // Both ends must belong to one valid pair: the path comes within 2 of a mergeable twin, and
    // also within 60 of a fitting card or within 2 of a fitting piece. Passing two unrelated
    // pieces doesn't count.
    for (const auto& twin : game.buildings->All()) {
      if (twin->View() == nullptr || Nearest(path, PieceAt(game, *twin)) > 2.0f || !canMerge(twin))
        continue;
      for (const CardUIView* card : cards()) {
        shown |= IsOffered(*card) && twin->CanMerge(card->BuildingModel()) &&
                 Nearest(path, game.ScreenPoint(*card, "Body")) < 60.0f;
      }
      for (const auto& piece : game.buildings->All()) {
        shown |= piece->IsMovable() && piece->CanMergeInto(twin.get()) &&
                 Nearest(path, PieceAt(game, *piece)) < 2.0f;
      }
    }
    EXPECT_TRUE(shown) << "the hand drags a piece or a card onto its twin";

    // The loop sampled above has used up part of the hint's time, so waiting the full duration
    // from here surely goes past its end.
    game.Frames(static_cast<int>(FirstMatchHints::kMergeHintDuration * 60.0f));
    EXPECT_FALSE(hint.GetGameObject().ActiveInHierarchy()) << "a few seconds, then gone";
    game.Tap(game.ScreenPoint(fight, "Bottom/Offer/Reroll"));
    game.Frames(10);
    EXPECT_FALSE(hint.GetGameObject().ActiveInHierarchy()) << "once only";
  }
  EXPECT_EQ(data.Read("hints"),
            "{\n  \"IsPlacementHintShown\": true,\n  \"IsMergeHintShown\": true\n}");
  // Clears the process state but keeps the data folder, so the next driver starts like a new run
  // that finds the saved record.
  ResetProcessStateForTests();

  // The next run of the same profile starts its match without hints.
  MatchDriver again(12);
  StartMatch(again);
  // Two seconds at 60 frames a second give a late hint time to appear.
  again.Frames(120);
  EXPECT_FALSE(Hint(again).GetGameObject().ActiveInHierarchy());
}

}  // namespace
}  // namespace zor::ui
