#include "game/content/CheckContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace zor {
namespace {

namespace fs = std::filesystem;

TEST(CheckContentTest, TheGameContentIsClean) {
  std::ostringstream out;
  EXPECT_EQ(CheckContent(BATTALION_CONTENT_DIR, out), 0) << out.str();
  EXPECT_NE(out.str().find("content is clean"), std::string::npos);
}

// A copy of the fixture content with one broken board, so every fault of a map shows at once.
class BrokenMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(std::string(BATTALION_TEST_FIXTURES) + "/content", root.Path() / "content", fs::copy_options::recursive);
  }
  void Write(const std::string& relative, const std::string& text) {
    std::ofstream(root.Path() / "content" / relative) << text;
  }

  TempFolder root;
};

TEST_F(BrokenMapTest, NamesEveryFaultWithFilePathAndRule) {
  Write("settings/CannonSettings.json", R"({"record": "CannonSettings", "_threshold": -1})");
  Write("settings/MapServiceSettings.json",
        R"({"record": "MapServiceSettings", "_mouseCellMaxSqrWorldDistance": 0, "_cannonSettings": "Nope"})");
  Write("maps/MAP_Broken.json", R"({"object": {
      "components": [{"type": "MapView", "_cells": ["A", "B"]}],
      "children": [
        {"template": "PFB_SquareCell", "name": "A", "components": [{"type": "SquareCellView", "_renderer": "Highlight",
          "_neighbours4": [{"_cellView": "../B"}, {"_cellView": "../Stray"}, {"_cellView": "../Plain"}, {}]}]},
        {"template": "PFB_SquareCell", "name": "B", "components": [{"type": "SquareCellView",
          "_neighbours8": [{"_cellView": "../A", "_isDiagonal": true}]}]},
        {"template": "PFB_SquareCell", "name": "Stray", "components": [{"type": "SquareCellView", "_renderer": "Highlight"}]},
        {"name": "Plain"},
        {"name": "Cannon", "components": [{"type": "CannonView", "_fireAnimationDuration": -1}]}]}})");

  std::ostringstream out;
  EXPECT_EQ(CheckContent(root.Path() / "content", out), 1);
  const std::string text = out.str();
  const std::string map = "content/maps/MAP_Broken.json: object.";
  for (const std::string& expected : std::vector<std::string>{
           "content/settings/CannonSettings.json: _threshold: must be 0 or more",
           "content/settings/MapServiceSettings.json: _cannonSettings: unknown CannonSettings \"Nope\"",
           "content/settings/MapServiceSettings.json: _mouseCellMaxSqrWorldDistance: must be greater than 0",
           map + "children[0].components[0]._neighbours4[1]._cellView: \"MAP_Broken/Stray\" is not a cell of the map's _cells",
           map + "children[0].components[0]._neighbours4[2]._cellView: object \"../Plain\" has no component of the field's type",
           map + "children[0].components[0]._neighbours4[3]._cellView: a neighbour needs a cell",
           map + "children[1].components[0]._renderer: a cell needs its highlight renderer",
           map + "components[0]._cannonView: a map needs its cannon view",
           map + "components[0]._doorAnimator: a map needs the animator of its door",
           map + "components[0]._unitsExitPoint: a map needs the point where units leave it",
           map + "children[4].components[0]._animator: the cannon needs its animator",
           map + "children[4].components[0]._queueStart: the cannon needs the point where its queue starts",
           map + "children[4].components[0]._firePosition: the cannon needs the point where shot units appear",
           map + "children[4].components[0]._fireAnimationDuration: must be 0 or more",
       }) {
    EXPECT_NE(text.find(expected), std::string::npos) << "missing: " << expected << "\nall:\n" << text;
  }
  EXPECT_EQ(text.find("_neighbours4[0]"), std::string::npos) << text;  // B is a cell of the map
  EXPECT_EQ(text.find("_neighbours8"), std::string::npos) << text;
  EXPECT_NE(text.find("faults in "), std::string::npos) << text;
}

// A world canvas with a button must be on the UI layer throughout; one without buttons (a
// health bar) may stay on the default layer.
TEST_F(BrokenMapTest, AWorldCanvasWithAButtonOffTheUILayerIsAFault) {
  Write("templates/PFB_Loose.json", R"({"object": {"name": "Loose", "children": [
      {"name": "Canvas", "layer": 5, "components": [{"type": "Canvas", "_renderMode": "WORLD_SPACE"}], "children": [
        {"name": "Delete", "active": false, "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "Bar", "layer": 5, "components": [{"type": "Image"}]}]},
      {"name": "Health", "components": [{"type": "Canvas", "_renderMode": "WORLD_SPACE"}], "children": [
        {"name": "Fill", "components": [{"type": "Image"}]}]}]}})");

  std::ostringstream out;
  EXPECT_EQ(CheckContent(root.Path() / "content", out), 1);
  const std::string text = out.str();
  EXPECT_NE(text.find("content/templates/PFB_Loose.json: Loose/Canvas/Delete.layer: is 0 in a world canvas with a button"),
            std::string::npos) << text;
  EXPECT_EQ(text.find("Loose/Canvas.layer"), std::string::npos) << text;
  EXPECT_EQ(text.find("Loose/Canvas/Bar"), std::string::npos) << text;
  EXPECT_EQ(text.find("Loose/Health"), std::string::npos) << text;
}

}  // namespace
}  // namespace zor
