#include <gtest/gtest.h>

#include <string>

#include "engine/render/DrawList.h"

namespace engine {
namespace {

// A list is refilled every frame into the room of the last: nothing of an earlier frame may
// show through.
TEST(DrawListTest, ARefilledListHoldsOnlyThisFramesItemsWithTheirDefaults) {
  DrawList list;
  SpriteDraw& sprite = list.AddSprite();
  sprite.sprite = "a sprite name longer than a short string";
  sprite.fillAmount = 0.25f;
  sprite.rotationDegrees = 90.0f;
  TextDraw& text = list.AddText();
  text.text = "a text longer than a short string holds";
  text.bold = true;
  text.outlineWidth = 4.0f;
  list.AddText().text = "second";

  list.Clear();
  EXPECT_TRUE(list.Sprites().empty());
  EXPECT_TRUE(list.Texts().empty());
  list.AddSprite().sprite = "icon";
  list.AddText();

  ASSERT_EQ(list.Sprites().size(), 1u);
  ASSERT_EQ(list.Texts().size(), 1u);
  ASSERT_EQ(list.Commands().size(), 2u);
  EXPECT_EQ(list.Commands()[0].kind, DrawList::Kind::Sprite);
  EXPECT_EQ(list.Commands()[1].kind, DrawList::Kind::Text);
  EXPECT_EQ(list.Sprites()[0].sprite, "icon");
  EXPECT_EQ(list.Sprites()[0].fillAmount, 1.0f);
  EXPECT_EQ(list.Sprites()[0].rotationDegrees, 0.0f);
  EXPECT_EQ(list.Texts()[0].text, "");
  EXPECT_FALSE(list.Texts()[0].bold);
  EXPECT_EQ(list.Texts()[0].outlineWidth, 0.0f);

  // A copy (the window keeps one for screenshots) holds the same items.
  DrawList copy;
  copy.AddText().text = "stale";
  copy = list;
  ASSERT_EQ(copy.Texts().size(), 1u);
  EXPECT_EQ(copy.Texts()[0].text, "");
  EXPECT_EQ(copy.Sprites()[0].sprite, "icon");
}

}  // namespace
}  // namespace engine
