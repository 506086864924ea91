/*
 * Plays a real session up to the first moment of a fight and checks what is on screen then, from
 * the scene's objects and the boxes of the collected UI elements. The order matters: unit sizes
 * are noted when the wave ends, the test then waits for the arena's edges to appear, and the UI is
 * collected after one more frame. The checks that follow read that one snapshot. Colours, health
 * and counts are compared with each other rather than with fixed values, so a change of look or
 * balance need not break the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "game/features/ui/FightUIView.h"
#include "game/features/ui/HUDUIView.h"
#include "game/features/units/Unit.h"
#include "game/features/units/UnitView.h"
#include "game/installers/FreshSessionTest.h"
#include "support/MatchDriver.h"
#include "support/TempDataFolder.h"

namespace zor::ui {
namespace {

// A screen box, game points, y up.
struct Box {
  // Starts inside out, so the first point sets both corners. A box that got no points overlaps
  // nothing and has a negative size.
  glm::vec2 min{1e9f}, max{-1e9f};
  void Add(glm::vec2 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  [[nodiscard]] bool Overlaps(const Box& other) const {
    // Strict comparisons: boxes that merely share an edge do not overlap.
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  [[nodiscard]] glm::vec2 Size() const { return max - min; }
};

class FightReadabilityTest : public PlayedMatchTest {};

// The moment the fight begins, as a player sees it: each side's bases in its panel's colour,
// units twice their size on the board, every health bar shown and big enough to read, the
// whole arena framed and clear of the screens around it, and the balance bar showing each
// side's share of the health standing.
TEST_F(FightReadabilityTest, AtTheFightsStartBothSidesReadAtAGlance) {
  MatchDriver game(1);
  FightUIView& fight = *game.hud->GetFightUIView();
  ASSERT_TRUE(game.StartMatch());
  engine::Scene& scene = game.session.Scene();
  const engine::GameObject* arena = scene.Find("Game/Arena");
  ASSERT_NE(arena, nullptr);
  const engine::GameObject& edges = arena->GetTransform().Find("Edges")->GetGameObject();
  const engine::GameObject& units = *game.units->UnitsParent();

  // How big each of your units is on the board just before the wave ends.
  std::vector<std::pair<const units::Unit*, float>> boardScale;
  // The size has to be read in this event, because the units have grown by the time the fight is
  // on screen. Children without a UnitView are passed over, and so are enemy units.
  game.units->OnWaveEnded() += [&] {
    for (int i = 0; i < units.GetTransform().ChildCount(); ++i) {
      const auto* view =
          units.GetTransform().GetChild(i).GetGameObject().GetComponent<units::UnitView>();
      if (view != nullptr && view->GetUnit()->IsYours()) {
        // The unit's address serves only as a key to find it again and is not followed later.
        boardScale.emplace_back(view->GetUnit().get(), view->GetTransform().LocalScale().x);
      }
    }
  };
  ASSERT_TRUE(game.RunUntil([&] { return edges.ActiveSelf(); })) << "the fight begins";
  game.Frame();
  // Units without a noted size skip the growth check below, so with an empty list that check would
  // pass without testing anything.
  ASSERT_FALSE(boardScale.empty());

  const auto imageColor = [&](const std::string& path) {
    return fight.GetTransform()
        .Find(path)
        ->GetGameObject()
        .GetComponent<engine::ui::Image>()
        ->Color();
  };
  const glm::vec4 yourColor = imageColor("Header/You/Team");
  const glm::vec4 enemyColor = imageColor("Header/Enemy/Team");
  // If both panels had the same colour, the checks of the bases below could not tell the sides
  // apart.
  EXPECT_NE(yourColor, enemyColor);

  std::vector<engine::ui::UIElement> elements = game.collector.Collect(scene);
  // Joins the corners of the elements that belong to this very object; those of its children do
  // not count. An object with no element on screen gets an empty box, so a hidden health bar fails
  // the size checks below.
  const auto screenBox = [&](const engine::GameObject& object) {
    Box box;
    for (const engine::ui::UIElement& element : elements) {
      if (element.object != &object) continue;
      for (const glm::vec2& corner : element.corners) box.Add(corner);
    }
    return box;
  };
  int yours = 0, enemies = 0;
  float yourHealth = 0.0f, enemyHealth = 0.0f;
  for (int i = 0; i < units.GetTransform().ChildCount(); ++i) {
    const engine::GameObject& object = units.GetTransform().GetChild(i).GetGameObject();
    const auto* view = object.GetComponent<units::UnitView>();
    // The fallen are left out of both the counts and the health sums, because the balance bar is
    // compared with the units still standing.
    if (view == nullptr || !view->GetUnit()->IsAlive()) continue;
    const units::Unit& unit = *view->GetUnit();
    (unit.IsYours() ? yours : enemies) += 1;
    (unit.IsYours() ? yourHealth : enemyHealth) += unit.Health();
    const auto* base =
        object.GetTransform().Find("Team")->GetGameObject().GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(base->GetColor(), unit.IsYours() ? yourColor : enemyColor) << object.Path();
    const auto before = std::find_if(boardScale.begin(), boardScale.end(),
                                     [&](const auto& seen) { return seen.first == &unit; });
    // Finds only your units that were on the board when the wave ended, so enemies are not
    // measured here.
    if (before != boardScale.end()) {
      EXPECT_NEAR(object.GetTransform().LocalScale().x / before->second, 2.0f, 0.01f)
          << "twice its board size";
    }
    const Box bar = screenBox(object.GetTransform().Find("Canvas/HealthBar")->GetGameObject());
    EXPECT_GE(bar.Size().x, 60.0f)
        << object.Path() << "'s health bar is shown and wide enough to read";
    EXPECT_GE(bar.Size().y, 10.0f);
  }
  EXPECT_GT(yours, 0);
  EXPECT_GT(enemies, 0);

  // The arena's rim, corner to corner, lies on screen between the counters and the fight panel.
  const engine::Camera& camera = *scene.Context().mainCamera;
  // Four ground points, x from -4 to 4 and z from 8.5 to 17, are projected to the screen. The box
  // around them holds the whole rectangle, because its straight edges stay straight on screen.
  Box arenaBox;
  for (const float x : {-4.0f, 4.0f}) {
    for (const float z : {8.5f, 17.0f})
      arenaBox.Add(glm::vec2(camera.WorldToScreenPoint({x, 0.0f, z})));
  }
  const glm::vec2 screen = game.collector.ScreenSize();
  // Only the sides are compared with the screen's edges; above and below, the arena is held
  // against the panels that follow.
  EXPECT_GE(arenaBox.min.x, 0.0f);
  EXPECT_LE(arenaBox.max.x, screen.x);
  for (const char* path : {"Status", "Header/You/Panel", "Header/Enemy/Panel", "FightBottom"}) {
    EXPECT_FALSE(arenaBox.Overlaps(screenBox(fight.GetTransform().Find(path)->GetGameObject())))
        << path << " covers the arena";
  }
  for (const char* rim : {"Rim/Left", "Rim/Right", "Rim/Back", "Rim/FrontLeft", "Rim/FrontRight"}) {
    // Active in the hierarchy also requires each parent to be active, so a rim piece under a
    // hidden parent fails.
    EXPECT_TRUE(arena->GetTransform().Find(rim)->GetGameObject().ActiveInHierarchy()) << rim;
  }

  const engine::Transform& balance = *fight.GetTransform().Find("FightBottom/Balance");
  EXPECT_TRUE(balance.GetGameObject().ActiveInHierarchy());
  // With 30 health against 10 your share is 0.75, so your bar is filled to 0.75 and the enemy's to
  // 0.25. The two always add up to the full length.
  const float yourShare = yourHealth / (yourHealth + enemyHealth);
  EXPECT_NEAR(
      balance.Find("Yours")->GetGameObject().GetComponent<engine::ui::Image>()->FillAmount(),
      yourShare, 1e-4f);
  EXPECT_NEAR(
      balance.Find("Enemy")->GetGameObject().GetComponent<engine::ui::Image>()->FillAmount(),
      1.0f - yourShare, 1e-4f);
  // The text must be the bare number of living units, with nothing around it.
  EXPECT_EQ(balance.Find("YourCount")->GetGameObject().GetComponent<engine::ui::Text>()->String(),
            std::to_string(yours));
  EXPECT_EQ(balance.Find("EnemyCount")->GetGameObject().GetComponent<engine::ui::Text>()->String(),
            std::to_string(enemies));
}

}  // namespace
}  // namespace zor::ui
