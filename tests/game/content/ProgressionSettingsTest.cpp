/*
 * Loads one temporary folder of faulty records and checks that the load fails and that its
 * formatted error text holds each expected message. A message is made of file name, field path and
 * rule, so the test pins all three. The records go from JSON strings to files, then through the
 * registered game content into one error list.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "game/content/GameContent.h"
#include "support/TempFolder.h"

namespace zor {
namespace {

// Broken currency, user and level settings each name their rule, all in one load.
TEST(ProgressionSettingsTest, EveryBrokenBoundIsNamedWithFileAndPath) {
  TempFolder folder;
  // MoreLevels.json sets _bumper2 to null and leaves out _bumper1 and _bumper3, yet all three are
  // expected with the same message: an omitted reference counts as missing just like a null one.
  const std::vector<std::pair<std::string, std::string>> files = {
      {"pack.json", R"({"record": "BuyGoldModel", "_price": -1, "_amount": 0})"},
      {"CurrencyServiceSettings.json",
       R"({"record": "CurrencyServiceSettings", "_buyGoldModels": ["pack", null]})"},
      {"UserServiceSettings.json",
       R"({"record": "UserServiceSettings", "_models": [], "_profileIcons": []})"},
      {"LevelServiceSettings.json", R"({"record": "LevelServiceSettings", "_levels": []})"},
      {"MoreLevels.json",
       R"({"record": "LevelServiceSettings", "_levels": [{"_map": null, "_bumper2": null}]})"},
  };
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // before the load reads them.
  for (const auto& [name, text] : files) std::ofstream(folder.Path() / name) << text;

  engine::Content content;
  RegisterGameContent(content);
  engine::ContentErrors errors;
  EXPECT_FALSE(content.Load(folder.Path(), errors));

  const std::string all = errors.Format();
  // Messages are matched as substrings, so their order and any further errors do not matter.
  for (const char* expected : {
           "pack.json: _price: must not be negative",
           "pack.json: _amount: must be above 0",
           "CurrencyServiceSettings.json: _buyGoldModels[1]: must name a BuyGoldModel",
           "UserServiceSettings.json: _models: needs at least one opponent",
           "UserServiceSettings.json: _profileIcons: needs at least one icon",
           "LevelServiceSettings.json: _levels: needs at least one level",
           "MoreLevels.json: _levels[0]._map: must name a map template",
           "MoreLevels.json: _levels[0]._bumper1: must name a BuildingModel",
           "MoreLevels.json: _levels[0]._bumper2: must name a BuildingModel",
           "MoreLevels.json: _levels[0]._bumper3: must name a BuildingModel",
       }) {
    EXPECT_NE(all.find(expected), std::string::npos) << "missing: " << expected << "\nall:\n"
                                                     << all;
  }
}

}  // namespace
}  // namespace zor
