#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIElement.h"
#include "game/features/buildings/instances/Building.h"
#include "game/features/buildings/models/BuildingModel.h"
#include "game/features/map/Cannon.h"
#include "game/features/ui/CardUIView.h"
#include "game/features/ui/FightUIView.h"
#include "game/features/ui/HUDUIView.h"
#include "game/installers/FreshSessionTest.h"
#include "support/MatchDriver.h"
#include "support/TempDataFolder.h"

namespace zor::ui {
namespace {

// A screen box, game points, y up.
struct Box {
  glm::vec2 min, max;
  [[nodiscard]] bool Overlaps(const Box& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
};

Box BoxOf(const engine::ui::UIElement& element) {
  return {glm::min(element.corners[0], element.corners[2]),
          glm::max(element.corners[0], element.corners[2])};
}

class HUDUIServiceWaveTextsTest : public PlayedMatchTest {};

// A class building on the cannon's lane makes a unit change class and gain health and damage
// at one spot, while spawners and mines on the board add their own texts. Looked at through
// the whole wave: no two texts cover each other and none covers the counters at the top.
// When the wave ends the re-roll button and the token texts go.
TEST_F(HUDUIServiceWaveTextsTest, WaveTextsQueueUpKeepOffTheCountersAndTokenTextsEndWithTheWave) {
  // The first seed whose first offer has a class building.
  std::optional<MatchDriver> played;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    played.reset();
    ResetProcessStateForTests();
    played.emplace(seed);
    FightUIView& fight = *played->hud->GetFightUIView();
    ASSERT_TRUE(played->StartMatch());
    const auto* card = fight.GetTransform()
                           .Find("Bottom/Offer/BuildingSlot/Card")
                           ->GetGameObject()
                           .GetComponent<CardUIView>();
    if (card->BuildingModel()->Type() == buildings::BuildingType::ADVANCED_UNIT_CLASS) break;
  }
  MatchDriver& game = *played;
  FightUIView& fight = *game.hud->GetFightUIView();
  game.Frames(30);

  // The free cell nearest the cannon on its line.
  const float lane = game.map->Cannon()->FirePosition().x;
  std::shared_ptr<maps::SquareCell> target;
  for (const auto& cell : game.map->Cells()) {
    if (std::abs(cell->Position().x - lane) > 0.01f ||
        game.buildings->FindBuildingByCell(cell) != nullptr)
      continue;
    if (target == nullptr || cell->Position().z < target->Position().z) target = cell;
  }
  ASSERT_NE(target, nullptr);
  const std::size_t standing = game.buildings->All().size();
  game.Drag(game.ScreenPoint(fight, "Bottom/Offer/BuildingSlot/Card/Body"),
            game.ScreenPoint(*target));
  ASSERT_EQ(game.buildings->All().size(), standing + 1) << "the class building stands on the lane";

  engine::GameObject* effects = game.session.Scene().Find("UIEffects");
  ASSERT_NE(effects, nullptr);
  const engine::GameObject& tokensFlight =
      effects->GetTransform().Find("EconomyBuildingTokensAddedEffectUIViews")->GetGameObject();
  const engine::GameObject& reroll =
      fight.GetTransform().Find("Bottom/Offer/Reroll")->GetGameObject();
  bool waveEnded = false;
  game.units->OnWaveEnded() += [&] { waveEnded = true; };

  int classChanges = 0;
  game.units->OnUnitClassChanged() += [&](const std::shared_ptr<units::Unit>&) { ++classChanges; };
  int mostAtOnce = 0;
  std::vector<std::string> faults;
  while (!waveEnded) {
    game.Frame();
    std::vector<Box> counters;
    std::vector<std::pair<const engine::GameObject*, Box>> texts;  // effect instances on screen
    for (const engine::ui::UIElement& element : game.collector.Collect(game.session.Scene())) {
      const std::string path = element.object->Path();
      if (path == "FightUI/Status" || path == "FightUI/Header/You/Panel" ||
          path == "FightUI/Header/Enemy/Panel") {
        counters.push_back(BoxOf(element));
      }
      const engine::Transform* kind = element.object->GetTransform().Parent();
      if (kind != nullptr && kind->Parent() == &effects->GetTransform())
        texts.emplace_back(element.object, BoxOf(element));
    }
    mostAtOnce = std::max(mostAtOnce, static_cast<int>(texts.size()));
    for (std::size_t i = 0; i < texts.size(); ++i) {
      for (const Box& counter : counters) {
        if (texts[i].second.Overlaps(counter))
          faults.push_back(texts[i].first->Path() + " over the counters");
      }
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        // A token text flies across the board to the counter; passing over is not piling up.
        const bool flying =
            texts[i].first->GetTransform().Parent() == &tokensFlight.GetTransform() ||
            texts[j].first->GetTransform().Parent() == &tokensFlight.GetTransform();
        if (!flying && texts[i].second.Overlaps(texts[j].second)) {
          faults.push_back(texts[i].first->Path() + " on " + texts[j].first->Path());
        }
      }
    }
  }
  EXPECT_GT(classChanges, 0) << "units ran through the class building";
  EXPECT_GE(mostAtOnce, 2) << "the wave showed several texts at once";
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first: " << faults.front();
  EXPECT_FALSE(reroll.ActiveInHierarchy()) << "the re-roll leaves with the cards";
  for (int frame = 0; frame < 90; ++frame) {
    game.Frame();
    EXPECT_FALSE(game.collector.Collect(game.session.Scene()).empty());
    for (const engine::ui::UIElement& element : game.collector.Elements()) {
      EXPECT_NE(element.object->GetTransform().Parent(), &tokensFlight.GetTransform())
          << "token texts end with the wave, frame " << frame;
    }
  }
  // The round's end brings the offer and its re-roll back.
  bool roundEnded = false;
  game.units->OnRoundEnded() += [&](bool) { roundEnded = true; };
  ASSERT_TRUE(game.RunUntil([&] { return roundEnded; }));
  EXPECT_TRUE(reroll.ActiveInHierarchy());
}

// Units walking out over the board still earn bonuses while the camera glides to the arena:
// their texts stay over their points of the board instead of floating over the arena.
TEST_F(HUDUIServiceWaveTextsTest, TextsGlideAwayWithTheBoard) {
  MatchDriver game(1);
  ASSERT_TRUE(game.StartMatch());
  engine::GameObject* effects = game.session.Scene().Find("UIEffects");
  ASSERT_NE(effects, nullptr);
  const engine::GameObject& tokensFlight =
      effects->GetTransform().Find("EconomyBuildingTokensAddedEffectUIViews")->GetGameObject();
  // The effect instances on screen now, by kind.
  const auto shownEffects = [&] {
    std::vector<std::pair<const engine::GameObject*, glm::vec2>> shown;
    for (const engine::ui::UIElement& element : game.collector.Collect(game.session.Scene())) {
      const engine::Transform* kind = element.object->GetTransform().Parent();
      if (kind != nullptr && kind->Parent() == &effects->GetTransform() &&
          kind->GetGameObject().Name() != "CantAffordEffectUIViews") {
        shown.emplace_back(element.object, element.Center());
      }
    }
    return shown;
  };
  bool waveEnded = false;
  game.units->OnWaveEnded() += [&] { waveEnded = true; };
  ASSERT_TRUE(game.RunUntil([&] { return waveEnded; }));

  // Through the camera's glide and the walk to the line-up, a text stays over its point of
  // the board: it moves on screen as the board does, plus at most its own rise.
  const engine::Camera& camera = *game.session.Scene().Context().mainCamera;
  const auto board = [&] { return glm::vec2(camera.WorldToScreenPoint(glm::vec3(0.0f))); };
  std::map<const engine::GameObject*, glm::vec2> seen;
  glm::vec2 boardSeen = board();
  int followed = 0;
  std::vector<std::string> adrift;
  for (int frame = 0; frame < 90; ++frame) {
    game.Frame();
    const glm::vec2 boardMoved = board() - boardSeen;
    boardSeen = board();
    std::map<const engine::GameObject*, glm::vec2> now;
    for (const auto& [object, center] : shownEffects()) {
      if (object->GetTransform().Parent() == &tokensFlight.GetTransform())
        adrift.push_back(object->Path() + " flies on");
      now[object] = center;
      const auto before = seen.find(object);
      if (before == seen.end()) continue;
      const glm::vec2 own = center - before->second - boardMoved;  // its rise alone
      if (std::abs(own.x) > 0.01f || own.y < -0.01f || own.y > 1.01f) {
        adrift.push_back(object->Path() + " frame " + std::to_string(frame));
      }
      ++followed;
    }
    seen = std::move(now);
  }
  EXPECT_GT(followed, 0) << "texts were on screen during the glide";
  EXPECT_TRUE(adrift.empty()) << adrift.size() << " adrift, first: " << adrift.front();
}

}  // namespace
}  // namespace zor::ui
