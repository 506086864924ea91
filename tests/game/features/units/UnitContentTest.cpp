/*
 * Runs the content checks on real folders: the game's own content must load and pass the unit
 * rules, and a copy of a small fixture folder must pass until faults are written into it. The
 * fault tests work on a private copy in the temp directory, made in SetUp and deleted in TearDown,
 * and read the status and the printed report of one whole check. The expected strings spell out
 * the messages, so rewording one in the checker means changing it here too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/content/Content.h"
#include "game/content/CheckContent.h"
#include "game/content/GameContent.h"
#include "game/features/units/UnitContentCheck.h"
#include "game/features/units/UnitModel.h"
#include "game/features/units/UnitServiceSettings.h"
#include "game/features/units/UnitView.h"

namespace zor::units {
namespace {

TEST(UnitContentTest, TheGamesUnitKindsCoverEveryClassWithTheirOwnLook) {
  engine::Content content;
  RegisterGameContent(content);
  engine::ContentErrors errors;
  ASSERT_TRUE(content.Load(BATTALION_CONTENT_DIR, errors)) << errors.Format();
  // Adds to the same errors object, so the next line covers both loading and the unit rules.
  CheckUnitContent(content, errors);
  EXPECT_FALSE(errors.HasErrors()) << errors.Format();

  const auto settings = content.Find<UnitServiceSettings>("UnitServiceSettings");
  ASSERT_NE(settings, nullptr);
  // Sets drop repeats, so the sizes below count different classes and prefabs, not list entries.
  std::set<UnitClass> classes;
  std::set<std::string> prefabs;
  for (const auto& model : settings->UnitModels()) {
    classes.insert(model->Class());
    prefabs.insert(model->Prefab().name);
  }
  EXPECT_EQ(classes.size(), 7u);
  EXPECT_EQ(prefabs.size(), 7u);
  EXPECT_EQ(settings->UnitModels().front()->Class(), UnitClass::WARRIOR);
}

// Broken copies of a small content folder must be named with file, path and rule.
class UnitContentFaultTest : public ::testing::Test {
 protected:
  // The process id and test name keep runs side by side out of each other's folder. Leftovers go
  // first, because a recursive copy without an overwrite option fails on files already there.
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("unit_content_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::copy(BATTALION_TEST_FIXTURES "/content", folder,
                          std::filesystem::copy_options::recursive);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Replaces a copied file or adds a new one; its directory must exist, since ofstream makes none.
  // The temporary stream closes at the end of the statement, so the text is written out before
  // Check reads it.
  void Write(const std::string& relative, const std::string& text) {
    std::ofstream(folder / relative) << text;
  }
  std::string Check(int expectedStatus) {
    std::ostringstream out;
    EXPECT_EQ(CheckContent(folder, out), expectedStatus);
    return out.str();
  }

  std::filesystem::path folder;
};

TEST_F(UnitContentFaultTest, CleanFixtureContentPasses) { Check(0); }

TEST_F(UnitContentFaultTest, EachFaultIsNamed) {
  const struct {
    const char* file;
    const char* text;
    const char* expected;
  } cases[] = {
      {"units/fx_archer.json",
       R"({"record": "UnitModel", "_prefab": "PFB_FxUnit", "_class": "ARCHER", "_health": 6,
           "_unitClassDamageMultipliers": [{"_unitClass": "SHEILD", "_damageMultiplier": 1.5}]})",
       "fx_archer.json: _unitClassDamageMultipliers[0]._unitClass: unknown value \"SHEILD\""},
      {"units/fx_priest.json",
       R"({"record": "UnitModel", "_prefab": "PFB_Missing", "_class": "PRIEST", "_health": 8})",
       "fx_priest.json: _prefab: unknown template \"PFB_Missing\""},
      {"units/fx_shield.json",
       R"({"record": "UnitModel", "_prefab": "PFB_FxUnit", "_class": "SHIELD", "_health": 0})",
       "fx_shield.json: _health: must be above 0"},
      {"templates/units/PFB_ThinRoad.json",
       R"({"object": {"components": [{"type": "TriggerVolume", "_shape": "Box", "_size": [4, 0.4]},
                                     {"type": "EdgeRoadView", "_direction": [1, 0, 0]}]}})",
       "PFB_ThinRoad.json: PFB_ThinRoad/TriggerVolume: trigger volume 0.4 wide must be wider than "
       "the largest unit step 0.5"},
      {"templates/units/PFB_SlowRoad.json",
       R"({"object": {"components": [{"type": "TriggerVolume", "_shape": "Box", "_size": [4, 1]},
                                     {"type": "EdgeRoadView", "_direction": [0.5, 0, 0]}]}})",
       "PFB_SlowRoad.json: object.components[1]._direction: must be a unit vector"},
  };
  // The faults go into one folder and are checked in one run, so the report must hold them all and
  // may not stop at the first.
  for (const auto& c : cases) Write(c.file, c.text);
  Write("settings/UnitServiceSettings.json",
        R"({"record": "UnitServiceSettings", "_unitModels": ["fx_archer"], "_enemyModels": [],
            "_unitViewSettings": "UnitViewSettings", "_roundPowerMultipliers": [1, 1], "_damagePowerWeight": 0,
            "_spawnTime": 0.04})");
  const std::string report = Check(1);
  for (const auto& c : cases)
    EXPECT_NE(report.find(c.expected), std::string::npos) << c.expected << "\n" << report;
  // Rules broken by the settings above. The last one names the map, which is unchanged: its shot
  // leaves after 0.05 s, later than the spawn time of 0.04 s set here.
  for (const char* rule :
       {"_unitModels[0]: must be of class WARRIOR", "_enemyModels: needs at least one model",
        "_roundPowerMultipliers: needs at least 9 entries", "_damagePowerWeight: must not be 0",
        "MAP_Loop.json: MAP_Loop/Cannon/CannonView._fireAnimationFireThreshold: the shot leaves "
        "0.05 s"}) {
    EXPECT_NE(report.find(rule), std::string::npos) << rule << "\n" << report;
  }
}

}  // namespace
}  // namespace zor::units
