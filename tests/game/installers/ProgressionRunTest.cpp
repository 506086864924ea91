#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/features/currency/CurrencyService.h"
#include "game/features/units/IUnitService.h"
#include "game/features/user/User.h"
#include "game/features/user/UserService.h"
#include "game/installers/AppInstaller.h"
#include "game/installers/FreshSessionTest.h"
#include "game/installers/GameSession.h"
#include "game/services/level/LevelService.h"
#include "support/TempDataFolder.h"

namespace zor::installers {
namespace {

constexpr std::uint64_t kSeed = 2024;
constexpr int kMaxFramesPerMatch = 60 * 60 * 20;

// One app run on the game's own content: the installer's services, and a match driver that
// draws an opponent and starts the fight directly (the HUD awards the trophies at its end).
class AppRun {
 public:
  AppRun() : _session(BATTALION_CONTENT_DIR, kSeed) {
    _session.Step();
    for (core::IZorService* service : _session.Installer()->Services()) {
      if (auto* found = dynamic_cast<user::UserService*>(service)) users = found;
      if (auto* found = dynamic_cast<currency::CurrencyService*>(service)) currency = found;
      if (auto* found = dynamic_cast<units::IUnitService*>(service)) units = found;
      if (auto* found = dynamic_cast<level::LevelService*>(service)) levels = found;
    }
    units->OnFightEnded() += [this](bool youWon) { _outcome = youWon; };
  }

  // Starts a match and reports which board it is played on.
  std::string StartMatch() {
    _outcome.reset();
    users->GenerateNewOpponent();
    units->StartFight();
    for (const char* board : {"MAP_Board1", "MAP_Board2", "MAP_Board3"}) {
      if (_session.Scene().Find(board) != nullptr) return board;
    }
    return "no board";
  }

  // Runs frames until the match ends (or gives it up after `surrenderAfter` frames); returns
  // whether it ended.
  bool FinishMatch(std::optional<int> surrenderAfter = std::nullopt) {
    for (int frame = 0; frame < kMaxFramesPerMatch && !_outcome; ++frame) {
      if (surrenderAfter && frame == *surrenderAfter) units->Surrender();
      _session.Step();
    }
    if (!_outcome) return false;
    _session.Step();  // the board goes at the end of the frame
    return true;
  }

  user::UserService* users = nullptr;
  currency::CurrencyService* currency = nullptr;
  units::IUnitService* units = nullptr;
  level::LevelService* levels = nullptr;

 private:
  GameSession _session;
  std::optional<bool> _outcome;
};

class ProgressionRunTest : public ::testing::Test {
 protected:
  ProgressionRunTest() { ResetProcessStateForTests(); }
  ~ProgressionRunTest() override { ResetProcessStateForTests(); }

  TempDataFolder data;
};

TEST_F(ProgressionRunTest, ThreeMatchesThenASecondRunSeesWhatTheFirstLeft) {
  std::string name;
  int trophies = 0;
  {
    AppRun first;
    ASSERT_NE(first.levels, nullptr);
    EXPECT_TRUE(data.Has("userService"));
    EXPECT_FALSE(data.Has("levelService"));
    EXPECT_FALSE(data.Has("currencyService"));

    // A purchase in the shop: the only way this game changes gold and diamonds.
    first.currency->AddDiamonds(50.0);
    ASSERT_FALSE(first.currency->BuyGoldModels().empty());
    const auto& pack = *first.currency->BuyGoldModels()[0];
    ASSERT_TRUE(first.currency->TryBuyingAGoldModel(pack));

    const std::vector<std::string> boards = {"MAP_Board1", "MAP_Board2", "MAP_Board3"};
    for (int match = 0; match < 3; ++match) {
      SCOPED_TRACE(match);
      EXPECT_EQ(first.StartMatch(), boards[static_cast<std::size_t>(match)]);
      const bool surrender = match == 2;
      ASSERT_TRUE(first.FinishMatch(surrender ? std::optional(600) : std::nullopt));
      EXPECT_EQ(data.Read("levelService"), "{\n  \"Level\": " + std::to_string(match + 1) + "\n}");
    }
    name = first.users->GetUser()->Name();
    trophies = first.users->GetUser()->Trophies();
    EXPECT_EQ(first.currency->Gold(), pack.Amount());
    EXPECT_EQ(first.currency->Diamonds(), 50.0 - pack.Price());
  }
  ResetProcessStateForTests();

  AppRun second;
  EXPECT_EQ(second.users->GetUser()->Name(), name);
  EXPECT_EQ(second.users->GetUser()->Trophies(), trophies);
  EXPECT_EQ(second.currency->Gold(), second.currency->BuyGoldModels()[0]->Amount());
  EXPECT_EQ(second.currency->Diamonds(), 50.0 - second.currency->BuyGoldModels()[0]->Price());
  EXPECT_EQ(second.currency->Tokens(), 0);

  // Three matches played: the fourth is on the first board again, and counts on from 3.
  EXPECT_EQ(second.StartMatch(), "MAP_Board1");
  EXPECT_TRUE(second.levels->RollLevelBumpers().has_value());
  ASSERT_TRUE(second.FinishMatch(0));
  EXPECT_EQ(data.Read("levelService"), "{\n  \"Level\": 4\n}");
}

}  // namespace
}  // namespace zor::installers
