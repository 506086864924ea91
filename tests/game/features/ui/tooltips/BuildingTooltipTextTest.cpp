/*
 * Loads the game's content and compares the four tooltip lines built for a kind and tier with the
 * expected wording. The table drives one loop, which finds each model by its kind and asks
 * BuildingTooltipText::For for the text, so a change to the content's numbers or names shows up
 * here as well.
 */
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "game/content/GameContent.h"
#include "game/features/buildings/models/BuildingModel.h"
#include "game/features/ui/tooltips/BuildingTooltipText.h"

namespace zor::ui {
namespace {

// The game's own kinds, one of each sort of effect, at a first, a middle and the top tier.
TEST(BuildingTooltipTextTest, EachKindSaysWhatItDoesAndWhatTheNextTierAdds) {
  engine::Content content;
  RegisterGameContent(content);
  engine::ContentErrors errors;
  ASSERT_TRUE(content.Load(BATTALION_CONTENT_DIR, errors)) << errors.Format();
  struct Case {
    const char* kind;
    int tier;
    BuildingTooltipText expected;
  };
  // The last line has three forms. A kind below the top lists the next tier's values,
  // bumper_switch at tier 4 of 4 says "Top tier", and stone_wall and forge, which gain nothing,
  // say "nothing more".
  const Case cases[] = {
      {"bumper_left",
       1,
       {"Left Bumper", "Turns units left, +1 health", "Tier 1 of 4",
        "Next tier: +2.5 health, +0.5 damage a touch"}},
      {"tape_up",
       2,
       {"Up Tape", "Sends units up, +2.5 health, +1 damage", "Tier 2 of 4",
        "Next tier: +4.5 health, +2 damage a touch"}},
      {"bumper_switch",
       4,
       {"Bumper Switch", "Turns units one way, then the other, +5 health, +2.5 damage",
        "Tier 4 of 4", "Top tier"}},
      {"gold_mine",
       1,
       {"Gold Mine", "Pays 2 tokens a touch, then rests 2 s", "Tier 1 of 4",
        "Next tier: 3 tokens a touch, then rests 1.7 s"}},
      {"armory",
       3,
       {"Armory", "Makes units Shield of tier 3", "Tier 3 of 4",
        "Next tier: tier 4 Shield, then rests 0.8 s"}},
      {"stone_wall",
       1,
       {"Stone Wall", "Stands in the units' way", "Tier 1 of 4", "Next tier: nothing more"}},
      {"forge", 2, {"Forge", "Units roll over it", "Tier 2 of 4", "Next tier: nothing more"}},
  };
  for (const Case& c : cases) {
    // Names the kind in a failure, since the checks are shared by the whole table.
    SCOPED_TRACE(c.kind);
    const auto model = content.Find<buildings::BuildingModel>(c.kind);
    ASSERT_NE(model, nullptr);
    const BuildingTooltipText text = BuildingTooltipText::For(*model, c.tier, 4);
    EXPECT_EQ(text.name, c.expected.name);
    EXPECT_EQ(text.effect, c.expected.effect);
    EXPECT_EQ(text.tier, c.expected.tier);
    EXPECT_EQ(text.nextTier, c.expected.nextTier);
  }
}

}  // namespace
}  // namespace zor::ui
