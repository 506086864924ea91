/*
 * Runs CheckContent over a temporary copy of the fixture content and checks both the status it
 * returns and the report it prints. A test first writes its records or an extra map into the copy,
 * then calls Check once and searches the returned text. One test expects status 0 and no warning;
 * the other plants many faults and expects status 1 with a message for each.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/content/CheckContent.h"
#include "support/TempFolder.h"

namespace zor::buildings {
namespace {

namespace fs = std::filesystem;

// A copy of the fixture content with faults written over it.
class BuildingContentCheckTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so each gets its own folder and copy,
  // and faults written by one test cannot reach another.
  void SetUp() override {
    const fs::path fixtures = BATTALION_TEST_FIXTURES;
    fs::copy(fixtures / "content", content(), fs::copy_options::recursive);
  }
  [[nodiscard]] fs::path content() const { return folder.Path() / "content"; }
  void Write(const std::string& relative, const std::string& text) const {
    // An output stream does not create folders and would fail without a word, so the parent path
    // is made first.
    fs::create_directories((content() / relative).parent_path());
    std::ofstream(content() / relative) << text;
  }
  // The fixture board with these objects under "Buildings".
  void WriteMapWith(const nlohmann::json& buildings) const {
    // The board is read from the copy and saved under another name, so MAP_Fixture.json stays in
    // the folder unchanged beside MAP_Built.json.
    std::ifstream in(content() / "maps" / "MAP_Fixture.json");
    nlohmann::json map = nlohmann::json::parse(in);
    // Both inner pairs start with a string, so the JSON library reads the outer braces as an
    // object with two keys, not as an array.
    map["object"]["children"].push_back({{"name", "Buildings"}, {"children", buildings}});
    Write("maps/MAP_Built.json", map.dump(2));
  }
  std::string Check(int expectedStatus) const {
    std::ostringstream out;
    // A wrong status is a non-fatal failure that prints the report, and the caller still gets the
    // text to search.
    EXPECT_EQ(CheckContent(content(), out), expectedStatus) << out.str();
    return out.str();
  }

  TempFolder folder;
};

TEST_F(BuildingContentCheckTest, CleanBuildingsAndAMapWithPrePlacedOnesPass) {
  // The position need not match a cell exactly: the rule quoted in the next test asks for one
  // within 1.
  WriteMapWith({{{"template", "PFB_TestEconomy"}, {"name", "Mine"}, {"position", {0.2, 0, 0.9}}}});
  const std::string text = Check(0);
  // A run that returns 0 but still prints a warning fails here.
  EXPECT_EQ(text.find("warning"), std::string::npos) << text;
}

TEST_F(BuildingContentCheckTest, NamesEveryBuildingFault) {
  // Two rows are one too few for the _maxTier of 3 set in the service settings below.
  Write(
      "buildings/models/short.json",
      R"({"record": "BuildingModel", "_prefab": "PFB_TestWall", "_buildingTierBonuses": [{}, {}]})");
  // Three rows satisfy the tier count, so this record fails on its two absent bumpers and on the
  // cooldown of -1 in the last row, reported as index 2.
  Write("buildings/models/lonely_switch.json",
        R"({"record": "BuildingModel", "_prefab": "PFB_TestSwitch", "_type": "BUMPER_SWITCH",
            "_buildingTierBonuses": [{}, {}, {"_cooldown": -1}]})");
  Write("buildings/settings/BuildingServiceSettings.json",
        R"({"record": "BuildingServiceSettings", "_bumperModels": [], "_buildingModels": [],
            "_buildingViewSettings": "BuildingViewSettings", "_maxTier": 3})");
  Write("powerups/power_rogue.json",
        R"({"record": "PowerUpModel", "_prefab": "PFB_TestPowerUp", "_type": "ROGUE"})");
  // power_archer is not written here and comes from the fixture, at index 0; power_rogue is index
  // 1, the one the report must name.
  Write(
      "powerups/PowerUpServiceSettings.json",
      R"({"record": "PowerUpServiceSettings", "_models": ["power_archer", "power_rogue"], "_spawnTime": 5})");
  // Stray is too far from any cell and has no model, so it earns an error and a warning. Plain
  // stands on a cell and earns the warning alone.
  WriteMapWith({{{"template", "PFB_TestWall"}, {"name", "Stray"}, {"position", {4, 0, 4}}},
                {{"template", "PFB_TestBumper"}, {"name", "Plain"}, {"position", {1, 0, 1}}}});

  const std::string text = Check(1);
  const std::string map = "content/maps/MAP_Built.json: ";
  for (const std::string& expected : std::vector<std::string>{
           "content/buildings/models/short.json: _buildingTierBonuses: has 2 rows; tiers up to "
           "_maxTier 3",
           "content/buildings/models/lonely_switch.json: _bumper1: a BUMPER_SWITCH needs the "
           "bumper it uses while on",
           "content/buildings/models/lonely_switch.json: _bumper2: a BUMPER_SWITCH needs the "
           "bumper it uses while off",
           "content/buildings/models/lonely_switch.json: _buildingTierBonuses[2]._cooldown: must "
           "be at least 0",
           "content/buildings/settings/BuildingServiceSettings.json: _bumperModels: the bumper "
           "offer pool must not be empty",
           "content/buildings/settings/BuildingServiceSettings.json: _buildingModels: the building "
           "offer pool must not be empty",
           "content/powerups/PowerUpServiceSettings.json: _models[1]: no kind of class ROGUE in "
           "_unitModels of "
           "content/settings/UnitServiceSettings.json",
           map + "Buildings/Stray: a pre-placed building must stand on a cell (one within 1)",
           map + "Buildings/Stray: warning: a pre-placed building without a model stays inert",
           map + "Buildings/Plain: warning: a pre-placed building without a model stays inert",
       }) {
    EXPECT_NE(text.find(expected), std::string::npos) << "missing: " << expected << "\nall:\n"
                                                      << text;
  }
  // The warning for Plain has "warning: " after the colon, so this text would match just the cell
  // error.
  EXPECT_EQ(text.find("Buildings/Plain: a pre-placed"), std::string::npos)
      << text;  // it stands on a cell
  EXPECT_EQ(text.find("_models[0]"), std::string::npos)
      << text;  // archers are among the unit kinds
}

}  // namespace
}  // namespace zor::buildings
