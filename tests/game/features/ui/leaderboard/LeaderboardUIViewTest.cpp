/*
 * Fills the leaderboard view with made-up users and reads back the texts and visibility of its
 * rows. SetUp builds the view from its template and collects the ten top rows; each test then
 * calls Show with a ranked list and the player, who also has a row of their own under Panel/You.
 * Show is called twice on one view to check that hidden rows return.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/ui/ScreensWorld.h"
#include "game/features/ui/leaderboard/LeaderboardUIView.h"
#include "game/features/ui/leaderboard/LeaderboardUserUIView.h"

namespace zor::ui {
namespace {

using testing::ScreensWorld;

class LeaderboardUIViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject& menu = world.ui.AddCanvas("Menu");
    engine::GameObject& object =
        world.ui.scene.Instantiate(world.Template("PFB_LeaderboardUI"), &menu.GetTransform());
    board = object.GetComponent<LeaderboardUIView>();
    ASSERT_NE(board, nullptr);
    for (int i = 1; i <= 10; ++i) rows.push_back(&RowAt("Panel/Rows/Row" + std::to_string(i)));
  }

  LeaderboardUserUIView& RowAt(const std::string& path) {
    return world.Part<LeaderboardUserUIView>(*board, path);
  }
  std::string TextOf(const LeaderboardUserUIView& row, const char* part) {
    return world.Part<engine::ui::Text>(row, part).String();
  }
  // Everyone best first, the player at `place` (from 1).
  std::vector<std::shared_ptr<user::User>> Users(int count, int place) {
    std::vector<std::shared_ptr<user::User>> users;
    for (int i = 0; i < count - 1; ++i)
      users.push_back(world.MakeUser("Opponent " + std::to_string(i), 3000 - i * 100));
    users.insert(users.begin() + (place - 1), player);
    return users;
  }

  ScreensWorld world;
  LeaderboardUIView* board = nullptr;
  std::vector<LeaderboardUserUIView*> rows;
  // Made through world, so it has to be declared after it.
  std::shared_ptr<user::User> player = world.MakeUser("Kit", 1240);
};

TEST_F(LeaderboardUIViewTest, FillsTheTopRowsAndThePlayersOwnPlace) {
  EXPECT_FALSE(ScreensWorld::Active(*board));
  const auto users = Users(14, 12);
  board->Show(users, player);
  EXPECT_TRUE(ScreensWorld::Active(*board));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(ScreensWorld::Active(*rows[i]));
    EXPECT_EQ(TextOf(*rows[i], "Place"), std::to_string(i + 1) + ".");
    EXPECT_EQ(TextOf(*rows[i], "Name"), users[i]->Name());
  }
  EXPECT_EQ(TextOf(*rows[0], "Trophies/Value"), "3K");
  const LeaderboardUserUIView& own = RowAt("Panel/You");
  EXPECT_EQ(TextOf(own, "Place"), "12.");
  EXPECT_EQ(TextOf(own, "Name"), "Kit");
  EXPECT_EQ(TextOf(own, "Trophies/Value"), "1.24K");
}

TEST_F(LeaderboardUIViewTest, RowsBeyondTheUsersAreHiddenAndComeBackWhenThereAreEnough) {
  board->Show(Users(3, 2), player);
  for (std::size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(ScreensWorld::Active(*rows[i]), i < 3) << i;
  EXPECT_EQ(TextOf(*rows[1], "Name"), "Kit");
  EXPECT_EQ(TextOf(RowAt("Panel/You"), "Place"), "2.");

  // Kit is 11th here, one past the ten rows, so only the player's own row can show the place.
  board->Show(Users(11, 11), player);
  for (const LeaderboardUserUIView* row : rows) EXPECT_TRUE(ScreensWorld::Active(*row));
  EXPECT_EQ(TextOf(RowAt("Panel/You"), "Place"), "11.");
}

}  // namespace
}  // namespace zor::ui
