/*
 * Holds the pointer on an offered card and then on a placed piece, and checks that the tooltip
 * appears, says the right thing, keeps clear of the held point and costs nothing. HoldAndRelease
 * plays a whole press and reports whether the tooltip came up, while ExpectClearOf measures the
 * panel in a dump of the UI and so needs the tooltip to be open. The test keeps the token count
 * and the number of pieces from before the presses as its baseline.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIDump.h"
#include "game/features/buildings/instances/Building.h"
#include "game/features/ui/BumperCardUIView.h"
#include "game/features/ui/FightUIView.h"
#include "game/features/ui/HUDUIView.h"
#include "game/features/ui/tooltips/BuildingTooltips.h"
#include "game/installers/FreshSessionTest.h"
#include "support/MatchDriver.h"
#include "support/TempDataFolder.h"

namespace zor::ui {
namespace {

// The hold time in frames at 60 a second, with any fraction cut off. The presses below stay a few
// frames to either side of it, so rounding can't decide the result.
constexpr int kHoldFrames = static_cast<int>(BuildingTooltips::kHoldDuration * 60.0f);

class BuildingTooltipsTest : public ::testing::Test {
 protected:
  BuildingTooltipsTest() { ResetProcessStateForTests(); }
  ~BuildingTooltipsTest() override { ResetProcessStateForTests(); }

  TempDataFolder data;
};

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The tooltip's panel lies on the screen and leaves the held point (game point, y up) free.
void ExpectClearOf(MatchDriver& game, glm::vec2 held) {
  const nlohmann::json dump = engine::ui::DumpUI(game.session.Scene());
  const float height = game.session.Scene().Context().mainCamera->ScreenSize().y;
  for (const auto& element : dump["elements"]) {
    if (element["path"] != "TooltipUI/Panel") continue;
    const float x = element["rect"][0], y = element["rect"][1], w = element["rect"][2],
                h = element["rect"][3];
    EXPECT_GE(x, 0.0f);
    EXPECT_GE(y, 0.0f);
    EXPECT_LE(x + w, 1080.0f);
    EXPECT_LE(y + h, height);
    // The dump measures y from the top while the pointer's y runs up, so the point is flipped: on
    // a screen 1920 high, a held y of 300 becomes 1620.
    const glm::vec2 at(held.x, height - held.y);
    EXPECT_FALSE(at.x >= x && at.x <= x + w && at.y >= y && at.y <= y + h)
        << "covers the held point";
    return;
  }
  // Reached only if no element had the panel's path, so a tooltip that never opened fails instead
  // of passing unchecked.
  ADD_FAILURE() << "no tooltip panel on screen";
}

// Presses, holds still for `frames` (moving by `drift` on the way) and reports whether the
// tooltip was up just before the release; then lets go where it pressed.
bool HoldAndRelease(MatchDriver& game, glm::vec2 at, int frames, glm::vec2 drift = {0.0f, 0.0f}) {
  game.Frame([&](engine::Input& in) { in.PointerPress(at); });
  // The press is the first frame, so moves start at 1 and stop just short of the full drift: 4
  // frames with a drift of 8 move by 2, 4 and 6.
  for (int i = 1; i < frames; ++i) {
    const glm::vec2 to = at + drift * (static_cast<float>(i) / static_cast<float>(frames));
    game.Frame([&](engine::Input& in) { in.PointerMove(to); });
  }
  // Read before the release, because the release closes the tooltip.
  const bool shown = game.hud->GetBuildingTooltips()->IsShown();
  game.Frame([&](engine::Input& in) { in.PointerRelease(at); });
  EXPECT_FALSE(game.hud->GetBuildingTooltips()->IsShown()) << "the release closes it";
  return shown;
}

// Holding a card or a placed piece tells what it is; letting go where the press began buys
// and moves nothing.
TEST_F(BuildingTooltipsTest, HoldingACardOrAPieceShowsWhatItDoesAndReleasingChangesNothing) {
  MatchDriver game(9);
  FightUIView& fight = *game.hud->GetFightUIView();
  game.Tap(game.ScreenPoint(*game.hud->GetHUDUIView(), "Arena/Start"));
  ASSERT_TRUE(game.RunUntil([&] { return fight.GetGameObject().ActiveInHierarchy(); }));
  game.Frames(30);
  auto& card = *fight.GetTransform()
                    .Find("Bottom/Offer/BumperSlot1/Card")
                    ->GetGameObject()
                    .GetComponent<BumperCardUIView>();
  const std::string kind = card.BuildingModel()->Name();
  const glm::vec2 cardPoint = game.ScreenPoint(card, "Body");
  // Taken before any press; each case must leave both numbers as they were.
  const int tokens = game.currency->Tokens();
  const std::size_t standing = game.buildings->All().size();

  struct Case {
    const char* what;
    int frames;
    glm::vec2 drift;
    bool shown;
  };
  // The cases bracket the rule: too short, long enough, long enough with a small wobble, and long
  // enough but moved far away. The last one still ends where it began, so it buys nothing either.
  const Case presses[] = {
      {"a short press", kHoldFrames - 6, {0, 0}, false},
      {"a hold", kHoldFrames + 2, {0, 0}, true},
      {"a hold with a shaky finger", kHoldFrames + 2, {12, -10}, true},
      {"a drag away", kHoldFrames + 20, {0, 300}, false},
  };
  for (const Case& c : presses) {
    SCOPED_TRACE(c.what);
    const bool shown = HoldAndRelease(game, cardPoint, c.frames, c.drift);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(game.currency->Tokens(), tokens) << "nothing bought";
    EXPECT_EQ(game.buildings->All().size(), standing);
    EXPECT_TRUE(card.GetGameObject().ActiveInHierarchy()) << "still on offer";
  }
  // What the card's tooltip said, read while it is up.
  game.Frame([&](engine::Input& in) { in.PointerPress(cardPoint); });
  game.Frames(kHoldFrames + 2);
  const std::vector<std::string> cardTexts = game.Texts("TooltipUI");
  EXPECT_TRUE(Contains(cardTexts, kind));
  EXPECT_TRUE(Contains(cardTexts, "Tier 1 of 4"));
  ExpectClearOf(game, cardPoint);
  game.Frame([&](engine::Input& in) { in.PointerRelease(cardPoint); });

  // A piece on the board: bought and placed, then held where it stands.
  const std::shared_ptr<maps::SquareCell> cell = game.FreeCell();
  ASSERT_NE(cell, nullptr);
  game.Drag(cardPoint, game.ScreenPoint(*cell));
  const std::shared_ptr<buildings::Building> piece = game.buildings->FindBuildingByCell(cell);
  ASSERT_NE(piece, nullptr);
  // Read after the drag has paid for the piece, so the later check covers only the hold.
  const int afterPurchase = game.currency->Tokens();
  game.Frame([&](engine::Input& in) { in.PointerPress(game.ScreenPoint(*cell)); });
  game.Frames(kHoldFrames + 2);
  const std::vector<std::string> pieceTexts = game.Texts("TooltipUI");
  EXPECT_TRUE(Contains(pieceTexts, kind));
  EXPECT_TRUE(Contains(pieceTexts, "Tier " + std::to_string(piece->Tier()) + " of 4"));
  ExpectClearOf(game, game.ScreenPoint(*cell));
  game.Frame([&](engine::Input& in) { in.PointerRelease(game.ScreenPoint(*cell)); });
  game.Frame();
  // Compares the pointer itself, so an equal piece put in its place would not pass.
  EXPECT_EQ(game.buildings->FindBuildingByCell(cell), piece) << "back where it stood";
  EXPECT_EQ(game.currency->Tokens(), afterPurchase);
}

}  // namespace
}  // namespace zor::ui
