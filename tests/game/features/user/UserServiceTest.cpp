/*
 * Checks how the user service loads, repairs, changes and saves the player's profile, and how it
 * ranks the player and draws opponents. A test usually writes a profile file into a temporary data
 * folder, starts the service through AppRun, and compares both the user in memory and the exact
 * text of the file afterwards. Starting a second AppRun on the same folder plays the part of
 * restarting the app. Settings come from records built in code, so trophies per match and the
 * opponents are known numbers.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "framework/core/ZorInjectAttribute.h"
#include "game/features/user/User.h"
#include "game/features/user/UserModel.h"
#include "game/features/user/UserService.h"
#include "game/features/user/UserServiceSettings.h"
#include "support/RecordBuilder.h"
#include "support/TempDataFolder.h"

namespace zor::user {
namespace {

// Names count from 1 but indexes from 0: index 0 is "icon1", and the last valid index, 11, is
// "icon12".
std::vector<std::string> TwelveIcons() {
  std::vector<std::string> icons;
  for (int i = 1; i <= 12; ++i) icons.push_back("icon" + std::to_string(i));
  return icons;
}

// User settings with these opponents (name, trophies; all with "icon3") and the twelve icons.
std::shared_ptr<UserServiceSettings> UserSettings(
    const std::vector<std::pair<std::string, int>>& opponents, int trophiesPerVictory,
    int trophiesPerDefeat) {
  // The user models are built first, each under its name as id, because the settings record refers
  // to them by those names.
  RecordBuilder records;
  nlohmann::json models = nlohmann::json::array();
  for (const auto& [name, trophies] : opponents) {
    records.Build<UserModel>({{"_name", name}, {"_icon", "icon3"}, {"_trophies", trophies}}, name);
    models.push_back(name);
  }
  return records.Build<UserServiceSettings>({{"_models", models},
                                             {"_profileIcons", TwelveIcons()},
                                             {"_trophiesPerVictory", trophiesPerVictory},
                                             {"_trophiesPerDefeat", trophiesPerDefeat}});
}

// Ann and Cid share 50 trophies on purpose, so the sorting test has a tie among opponents. A
// victory is worth 30 trophies and a defeat takes 10.
struct Settings : core::ISettingsRecord {
  std::shared_ptr<UserServiceSettings> user =
      UserSettings({{"Ann", 50}, {"Bob", 100}, {"Cid", 50}}, 30, -10);
  void DeclareFields(core::SettingsFields& fields) const override {
    fields.Field("_userServiceSettings", user);
  }
};

// One app run's user service on the test's data folder, injected and started as the
// installer does it.
struct AppRun {
  // Injection has to come before Init, which needs the settings to load the profile. Once the
  // constructor returns, the profile has been read and written back.
  AppRun(const Settings& settings, engine::Random& random) : users(random) {
    std::array<core::IZorService*, 1> services{&users};
    core::ZorInjectAttribute::Inject(services, nullptr, settings);
    users.Init();
  }
  UserService users;
};

class UserServiceTest : public ::testing::Test {
 protected:
  // The profile text exactly as the service saves it, including key order, indentation and no
  // final newline. Files are compared as whole strings, so a change in the saved format fails most
  // tests here.
  static std::string Profile(const std::string& name, int icon, int trophies) {
    return "{\n  \"Username\": \"" + name + "\",\n  \"IconIndex\": " + std::to_string(icon) +
           ",\n  \"Trophies\": " + std::to_string(trophies) + "\n}";
  }

  TempDataFolder data;
  // Drawn names and icons come from this source; the fixed seed makes them the same on every run
  // of a test.
  engine::Random random{7};
  Settings settings;
};

// A profile without a usable name is dropped as a whole: the stored icon index 4 and 500 trophies
// are not carried over, and the new profile has 0 trophies.
TEST_F(UserServiceTest, WithoutAProfileThePlayerGetsANewNameAnIconAndNoTrophies) {
  struct Case {
    const char* name;
    const char* file;  // nullptr: no file at all
  };
  const Case cases[] = {
      {"first start", nullptr},
      {"empty name", "{\n  \"Username\": \"\",\n  \"IconIndex\": 4,\n  \"Trophies\": 500\n}"},
      {"null name", "{\n  \"Username\": null,\n  \"IconIndex\": 4,\n  \"Trophies\": 500\n}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case saved, or the "first start" state would not be one.
    std::filesystem::remove_all(data.Path() / "saveData");
    if (c.file != nullptr) data.Write("userService", c.file);

    AppRun run(settings, random);
    const User& player = *run.users.GetUser();
    std::smatch digits;
    ASSERT_TRUE(std::regex_match(player.Name(), digits, std::regex("Player([0-9]{4})")))
        << player.Name();
    // The pattern already demands four digits; the lower bound also rules out a leading zero, and
    // the highest number drawn is 9998.
    EXPECT_GE(std::stoi(digits[1]), 1000);
    EXPECT_LE(std::stoi(digits[1]), 9998);
    EXPECT_GE(player.IconIndex(), 0);
    EXPECT_LT(player.IconIndex(), 12);
    EXPECT_EQ(player.Icon(), TwelveIcons()[static_cast<std::size_t>(player.IconIndex())]);
    EXPECT_EQ(player.Trophies(), 0);
    // The drawn profile is on disk as soon as the service has started, so the next start finds the
    // same player.
    EXPECT_EQ(data.Read("userService"), Profile(player.Name(), player.IconIndex(), 0));
  }
}

TEST_F(UserServiceTest, StoredProfileLoadsAndAnIconIndexOutsideTheListIsClampedAtOnce) {
  struct Case {
    int stored;
    int loaded;
  };
  // With twelve icons the valid range is 0 to 11: 40 becomes 11, -3 becomes 0, and 5 is left
  // alone.
  for (const Case c : {Case{5, 5}, Case{40, 11}, Case{-3, 0}}) {
    SCOPED_TRACE(c.stored);
    data.Write("userService", Profile("Zed", c.stored, 420));
    AppRun run(settings, random);
    const User& player = *run.users.GetUser();
    EXPECT_EQ(player.Name(), "Zed");
    EXPECT_EQ(player.Trophies(), 420);
    EXPECT_EQ(player.IconIndex(), c.loaded);
    EXPECT_EQ(player.Icon(), TwelveIcons()[static_cast<std::size_t>(c.loaded)]);
    // The corrected index is written back during the start itself, with no setter called.
    EXPECT_EQ(data.Read("userService"), Profile("Zed", c.loaded, 420));
  }
}

TEST_F(UserServiceTest, SetUserIconIndexClampsToTheIconList) {
  AppRun run(settings, random);
  struct Case {
    int asked;
    int stored;
  };
  for (const Case c : {Case{-5, 0}, Case{100, 11}, Case{4, 4}, Case{11, 11}}) {
    SCOPED_TRACE(c.asked);
    run.users.SetUserIconIndex(c.asked);
    EXPECT_EQ(run.users.GetUser()->IconIndex(), c.stored);
    EXPECT_EQ(run.users.GetUser()->Icon(), TwelveIcons()[static_cast<std::size_t>(c.stored)]);
    // The file is read after every call, so each change must be saved at once. No profile was
    // stored, so the name is a drawn one and is taken from the user.
    EXPECT_EQ(data.Read("userService"),
              Profile(run.users.GetUser()->Name(), c.stored, run.users.GetUser()->Trophies()));
  }
}

TEST_F(UserServiceTest, TrophiesAndNameAreSavedAsGivenWithoutBounds) {
  data.Write("userService", Profile("Zed", 2, 5));
  AppRun run(settings, random);
  // A defeat is added as a negative amount: 5 + (-10) gives -5, which is neither raised to 0 nor
  // refused.
  run.users.AddTrophies(run.users.TrophiesPerDefeat());
  run.users.SetUsername("Zoë");

  EXPECT_EQ(run.users.GetUser()->Trophies(), -5);
  // The letter outside ASCII is saved as a single question mark, so the next run reads the name
  // back as "Zo?".
  EXPECT_EQ(data.Read("userService"), Profile("Zo?", 2, -5));

  AppRun next(settings, random);
  EXPECT_EQ(next.users.GetUser()->Name(), "Zo?");
  EXPECT_EQ(next.users.GetUser()->Trophies(), -5);
}

TEST_F(UserServiceTest, DamagedProfileIsKeptAsideAndWhatReadsWellIsKept) {
  struct Case {
    std::string text;
    bool keepsProfile;  // else a fresh one is drawn
  };
  // The first text is cut off and cannot be parsed, so the whole profile is replaced. The second
  // parses but has a string for the icon index: that field falls back to 0, while the name and the
  // 1200 trophies survive.
  const Case cases[] = {
      {"{\n  \"Username\": \"Zed\",\n  \"Trophies\": 12", false},
      {"{\n  \"Username\": \"Zed\",\n  \"IconIndex\": \"two\",\n  \"Trophies\": 1200\n}", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::filesystem::remove_all(data.Path() / "saveData");
    data.Write("userService", c.text);
    // Must exist before the service starts, because the damaged file is reported while loading.
    engine::LogCapture log;

    AppRun run(settings, random);
    const User& player = *run.users.GetUser();
    EXPECT_EQ(player.Name() == "Zed", c.keepsProfile);
    EXPECT_EQ(player.Trophies(), c.keepsProfile ? 1200 : 0);
    // A freshly drawn profile gets a random icon, so the index is known just for the kept one.
    if (c.keepsProfile) {
      EXPECT_EQ(player.IconIndex(), 0);
    }
    EXPECT_EQ(data.Read("userService"),
              Profile(player.Name(), player.IconIndex(), player.Trophies()));
    // The damaged text is preserved unchanged beside the new profile, and a single log line names
    // the file it went to.
    EXPECT_EQ(data.ReadKept("userService"), c.text);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("userService.txt.bad"), std::string::npos);
  }
}

TEST_F(UserServiceTest, TrophiesHoldAtTheEndsOfTheirRange) {
  struct Case {
    int stored;
    bool victory;
    int after;
  };
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  // Sums that would leave the range of int stop at its end: kMin + 3 - 10 stays at kMin, and kMax
  // - 1 + 30 stays at kMax. Wrapping round would turn a win into a huge negative count.
  for (const Case c : {Case{kMin, false, kMin}, Case{kMin + 3, false, kMin}, Case{kMax, true, kMax},
                       Case{kMax - 1, true, kMax}}) {
    SCOPED_TRACE(c.stored);
    data.Write("userService", Profile("Zed", 2, c.stored));
    AppRun run(settings, random);
    run.users.AddTrophies(c.victory ? run.users.TrophiesPerVictory()
                                    : run.users.TrophiesPerDefeat());
    EXPECT_EQ(run.users.GetUser()->Trophies(), c.after);
    EXPECT_EQ(data.Read("userService"), Profile("Zed", 2, c.after));
  }
}

// Sorted by trophies, highest first: Bob has 100, the other three 50. Ann stays before Cid as in
// the settings, and the player follows them.
TEST_F(UserServiceTest, SortedUsersIsStableWithOpponentsBeforeThePlayerAtATie) {
  data.Write("userService", Profile("Zed", 0, 50));
  AppRun run(settings, random);
  std::vector<std::string> names;
  for (const auto& user : run.users.SortedUsers()) names.push_back(user->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Bob", "Ann", "Cid", "Zed"}));

  // With no opponents configured, the list still holds the player, as the very same object that
  // GetUser returns.
  Settings alone;
  alone.user = UserSettings({}, 0, 0);
  AppRun empty(alone, random);
  ASSERT_EQ(empty.users.SortedUsers().size(), 1u);
  EXPECT_EQ(empty.users.SortedUsers()[0], empty.users.GetUser());
}

TEST_F(UserServiceTest, OpponentsCopyTheirModelsAndASingleOneIsAlwaysDrawn) {
  Settings single;
  single.user = UserSettings({{"Solo", 777}}, 0, 0);
  AppRun run(single, random);
  // No opponent is chosen at the start; the first one comes from GenerateNewOpponent.
  EXPECT_EQ(run.users.Opponent(), nullptr);
  for (int i = 0; i < 5; ++i) {
    run.users.GenerateNewOpponent();
    // With one candidate every draw must land on it, even right after it was drawn. An assertion
    // that stops the test, because the pointer is followed below.
    ASSERT_EQ(run.users.Opponent(), run.users.Opponents()[0]);
  }
  EXPECT_EQ(run.users.Opponent()->Name(), "Solo");
  EXPECT_EQ(run.users.Opponent()->Icon(), "icon3");
  EXPECT_EQ(run.users.Opponent()->Trophies(), 777);
}

}  // namespace
}  // namespace zor::user
