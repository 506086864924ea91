/*
 * Runs LevelService against map and building services that only record their calls, with the saved
 * level count in a temporary data folder. The two recorders write into one shared list, so the
 * order of calls across both services can be checked. A test raises the start and the end of a
 * fight on the mock unit service, and the level service answers with board calls and a new count.
 * Each AppRun stands for one start of the app, and what passes from one run to the next is the
 * saved file.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/core/ZorInjectAttribute.h"
#include "game/features/buildings/MockBuildingService.h"
#include "game/features/buildings/models/BuildingModel.h"
#include "game/features/map/MapView.h"
#include "game/features/map/MockMapService.h"
#include "game/features/units/MockUnitService.h"
#include "game/services/level/LevelService.h"
#include "support/RecordBuilder.h"
#include "support/TempDataFolder.h"

namespace zor::level {
namespace {

using Calls = std::vector<std::string>;
using Bumpers = std::vector<std::shared_ptr<buildings::BuildingModel>>;

class RecordingMapService : public maps::MockMapService {
 public:
  RecordingMapService(Calls& calls, maps::MapView& board) : _calls(calls), _board(board) {}
  // Notes which template was asked for but returns the same board for each, so the name in the
  // list is what tells the levels apart.
  maps::MapView* LoadMap(const engine::TemplateRef& mapTemplate) override {
    _calls.push_back("LoadMap " + mapTemplate.name);
    return &_board;
  }
  void UnloadMap() override { _calls.push_back("UnloadMap"); }

 private:
  Calls& _calls;
  maps::MapView& _board;
};

class RecordingBuildingService : public buildings::MockBuildingService {
 public:
  RecordingBuildingService(Calls& calls, maps::MapView& board) : _calls(calls), _board(board) {}
  void LoadBuildingsFromMap(maps::MapView& mapView) override {
    // Compares addresses, so "board" in the list proves that the view returned by LoadMap is the
    // one handed on.
    _calls.push_back(&mapView == &_board ? "LoadBuildingsFromMap board" : "LoadBuildingsFromMap ?");
  }
  void DestroyBuildings() override { _calls.push_back("DestroyBuildings"); }

 private:
  Calls& _calls;
  maps::MapView& _board;
};

// Three boards, each with its own three first-offer bumpers.
struct Settings : core::ISettingsRecord {
  // Makes each board's template and bumper records first and the level record last, since it
  // refers to them by name. For i = 1 and b = 2 the bumper is called "BoardB_bumper3".
  Settings() {
    nlohmann::json levels = nlohmann::json::array();
    for (int i = 0; i < 3; ++i) {
      const std::string board = std::string("Board") + static_cast<char>('A' + i);
      records.Template(board, nlohmann::json::object());
      nlohmann::json entry = {{"_map", board}};
      for (int b = 0; b < 3; ++b) {
        const std::string field = "_bumper" + std::to_string(b + 1);
        // Kept so that a test can compare the offered bumpers with these very objects.
        bumpers[i][b] =
            records.Build<buildings::BuildingModel>(nlohmann::json::object(), board + field);
        entry[field] = board + field;
      }
      levels.push_back(entry);
    }
    level = records.Build<LevelServiceSettings>({{"_levels", levels}});
  }
  void DeclareFields(core::SettingsFields& fields) const override {
    fields.Field("_levelServiceSettings", level);
  }

  RecordBuilder records;
  // Each list starts with three null pointers, so the constructor can assign by index.
  std::array<Bumpers, 3> bumpers{Bumpers(3), Bumpers(3), Bumpers(3)};
  std::shared_ptr<LevelServiceSettings> level;
};

// One app run: the level service with the services it drives, injected in the installer's
// order, recording the board calls.
struct AppRun {
  AppRun(const Settings& settings, maps::MapView& board)
      : map(calls, board), buildings(calls, board) {
    // The level service comes last, after the three services it works with.
    std::array<core::IZorService*, 4> services{&map, &units, &buildings, &levels};
    core::ZorInjectAttribute::Inject(services, nullptr, settings);
  }
  // Declared before the two recorders, which take a reference to it as they are built.
  Calls calls;
  RecordingMapService map;
  units::MockUnitService units;
  RecordingBuildingService buildings;
  LevelService levels;
};

class LevelServiceTest : public ::testing::Test {
 protected:
  TempDataFolder data;
  Settings settings;
  engine::Scene scene;
  // The one board that stands in for the map of each level.
  maps::MapView& board = scene.CreateObject("Board").AddComponent<maps::MapView>();
};

TEST_F(LevelServiceTest, SavedCountPicksTheBoardAndEveryMatchEndAdvancesIt) {
  struct Case {
    const char* stored;  // the saved file, nullptr for none
    bool youWon;
    const char* board;
    const char* fileAtStart;  // nullptr: still no file
    const char* fileAfter;
  };
  // The board is the count modulo the three levels: 7 % 3 = 1 gives BoardB, and so does
  // 2147483647. Wins and losses are mixed because both move the count on by one.
  const Case cases[] = {
      {nullptr, true, "BoardA", nullptr, "{\n  \"Level\": 1\n}"},
      {"{\n  \"Level\": 1\n}", false, "BoardB", "{\n  \"Level\": 1\n}", "{\n  \"Level\": 2\n}"},
      {"{\n  \"Level\": 7\n}", true, "BoardB", "{\n  \"Level\": 7\n}", "{\n  \"Level\": 8\n}"},
      // A damaged count plays the first board and is stored as 0 as soon as it is read.
      {"{\n  \"Level\": -4\n}", false, "BoardA", "{\n  \"Level\": 0\n}", "{\n  \"Level\": 1\n}"},
      // The count holds at its end rather than wrap to a negative number.
      {"{\n  \"Level\": 2147483647\n}", true, "BoardB", "{\n  \"Level\": 2147483647\n}",
       "{\n  \"Level\": 2147483647\n}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored != nullptr ? c.stored : "no file");
    // Clears what the previous case saved. This and the write below must come before the run is
    // built, so that its service finds the right file.
    std::filesystem::remove_all(data.Path() / "saveData");
    if (c.stored != nullptr) data.Write("levelService", c.stored);

    AppRun run(settings, board);
    run.units.OnFightStarted().Invoke();
    // Without a saved file, starting a fight does not create one; it first appears when the fight
    // ends.
    if (c.fileAtStart == nullptr) {
      EXPECT_FALSE(data.Has("levelService"));
    } else {
      EXPECT_EQ(data.Read("levelService"), c.fileAtStart);
    }
    run.units.OnFightEnded().Invoke(c.youWon);

    // The whole list is compared, so a repeated or swapped call fails as well.
    EXPECT_EQ(run.calls, (Calls{std::string("LoadMap ") + c.board, "LoadBuildingsFromMap board",
                                "UnloadMap", "DestroyBuildings"}));
    EXPECT_EQ(data.Read("levelService"), c.fileAfter);
  }
}

TEST_F(LevelServiceTest, FirstOfferIsTheLevelsOwnBumpersOncePerAppRun) {
  {
    AppRun first(settings, board);
    first.units.OnFightStarted().Invoke();
    // Shared pointers compare by address, so these must be the level's own three records in their
    // order.
    EXPECT_EQ(first.levels.RollLevelBumpers(), std::optional(settings.bumpers[0]));
    EXPECT_EQ(first.levels.RollLevelBumpers(), std::nullopt);
    first.units.OnFightEnded().Invoke(true);
    first.units.OnFightStarted().Invoke();
    // The second fight is on the next level, whose bumpers have not been offered yet, but the
    // offer was used up by the first.
    EXPECT_EQ(first.levels.RollLevelBumpers(), std::nullopt);
  }
  // The first run is gone by now. This one reads the count 1 that it saved, so its offer is the
  // second level's.
  AppRun second(settings, board);
  second.units.OnFightStarted().Invoke();
  EXPECT_EQ(second.levels.RollLevelBumpers(), std::optional(settings.bumpers[1]));
}

}  // namespace
}  // namespace zor::level
