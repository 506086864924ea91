#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/features/ui/FightUIView.h"
#include "game/features/ui/HUDUIView.h"
#include "game/installers/FreshSessionTest.h"
#include "support/MatchDriver.h"
#include "support/TempDataFolder.h"

namespace zor::ui {
namespace {

class OfferCardIconsTest : public PlayedMatchTest {};

// Re-rolls the offer through its button until every bumper kind has been offered: two kinds
// that turn units differently never show the same picture.
TEST_F(OfferCardIconsTest, EveryBumperKindOfferedHasItsOwnIcon) {
  MatchDriver game(5);
  FightUIView& fight = *game.hud->GetFightUIView();
  ASSERT_TRUE(game.StartMatch());
  game.Frames(30);

  std::map<std::string, std::string> iconOf;  // card name -> picture
  const auto look = [&] {
    for (int slot = 1; slot <= 3; ++slot) {
      const engine::Transform& body = *fight.GetTransform().Find(
          "Bottom/Offer/BumperSlot" + std::to_string(slot) + "/Card/Body");
      const std::string name =
          body.Find("Name")->GetGameObject().GetComponent<engine::ui::Text>()->String();
      const std::string icon =
          body.Find("Icon")->GetGameObject().GetComponent<engine::ui::Image>()->Sprite();
      const auto [it, added] = iconOf.emplace(name, icon);
      EXPECT_EQ(it->second, icon) << name << " shows two pictures";
    }
  };
  look();
  for (int roll = 0; roll < 40; ++roll) {
    game.Tap(game.ScreenPoint(fight, "Bottom/Offer/Reroll"));
    game.Frames(20);  // the new cards settle
    look();
  }
  ASSERT_TRUE(iconOf.count("Left Tape") && iconOf.count("Right Tape"))
      << ::testing::PrintToString(iconOf);
  std::map<std::string, std::string> nameOf;  // picture -> first card name seen with it
  for (const auto& [name, icon] : iconOf) {
    const auto [it, added] = nameOf.emplace(icon, name);
    EXPECT_TRUE(added) << name << " and " << it->second << " both show " << icon;
  }
}

}  // namespace
}  // namespace zor::ui
