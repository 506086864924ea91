/*
 * Checks the content checker itself: it returns 0 for a folder without faults and 1 otherwise, and
 * writes its findings to a stream. The tests run it on the game's content, on a temporary copy
 * with files broken on purpose, on files that are too large or too deeply nested, and on a small
 * fixture folder with a broken map or template. Expected messages are searched for in the whole
 * report, so their order does not matter. Each names the file and, where the fault lies in a
 * field, the path to it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/content/CheckContent.h"
#include "support/TempFolder.h"

namespace zor {
namespace {

namespace fs = std::filesystem;

// Runs on the real content folder, so a fault added to the game's data fails here, with the report
// as the message.
TEST(CheckContentTest, TheGameContentIsClean) {
  std::ostringstream out;
  EXPECT_EQ(CheckContent(BATTALION_CONTENT_DIR, out), 0) << out.str();
  EXPECT_NE(out.str().find("content is clean"), std::string::npos);
}

// A copy of the game's content with one fault in each of several files: every one is named.
TEST(CheckContentTest, NamesEveryBrokenFileOfAGameContentCopy) {
  TempFolder root;
  const fs::path content = root.Path() / "content";
  fs::copy(BATTALION_CONTENT_DIR, content, fs::copy_options::recursive);
  // Replaces the whole file. The temporary stream is closed at the end of the statement, so the
  // text is on disk before the checker reads it.
  const auto write = [&](const std::string& relative, const std::string& text) {
    std::ofstream(content / relative) << text;
  };
  // Changes the first match and leaves the rest of the file as it was. The assertion catches an
  // edit whose text is no longer in the content, which would otherwise leave the file unbroken. It
  // returns from the lambda alone, not from the test.
  const auto edit = [&](const std::string& relative, const std::string& from,
                        const std::string& to) {
    std::stringstream text;
    // The temporary ifstream lives until the end of this statement, which is just long enough for
    // its buffer to be copied.
    text << std::ifstream(content / relative).rdbuf();
    std::string body = text.str();
    const std::size_t at = body.find(from);
    ASSERT_NE(at, std::string::npos) << relative << " has no " << from;
    write(relative, body.replace(at, from.size(), to));
  };
  // Cut off in the middle of the arrays, so this one fails in the parser. The next two parse and
  // break a rule about a value instead.
  write("audio/click.json", R"({"tempo": 120, "tracks": [{"notes": [{"pitch": "C4", "length": 1})");
  write("audio/gold_chime.json",
        R"({"tempo": 120, "tracks": [{"notes": [{"pitch": "H9", "length": 1}]}]})");
  write("audio/fight_music.json",
        R"({"tempo": 0, "tracks": [{"notes": [{"pitch": "C4", "length": 1}]}]})");
  write("sprites/white.json",
        R"({"size": [0, 8], "shapes": [{"type": "rect", "rect": [0, 0, 8, 8], "fill": "#fff"}]})");
  write("sprites/circle.json",
        R"({"size": [8, 8], "shapes": [{"type": "blob", "fill": "#ffffff"}]})");
  // "#ggg" has the length of a short colour, but g is not a hexadecimal digit.
  write(
      "sprites/ring.json",
      R"({"size": [8, 8], "shapes": [{"type": "circle", "center": [4, 4], "radius": 3, "fill": "#ggg"}]})");
  // Valid JSON, 70 levels deep against a limit of 64.
  write("sprites/glow.json", std::string(70, '[') + std::string(70, ']'));
  edit("user/opponent_01.json", R"("_icon": "profile_icon_01")", R"("_icon": "profile_icon_99")");
  // The name exists but belongs to another class of unit, so the message gives the class found and
  // the classes allowed.
  edit("settings/LevelServiceSettings.json", R"("_bumper3": "tape_up")",
       R"("_bumper3": "barracks")");
  // Appends a model the list already has. It lands at index 7, and the message also points to the
  // first one at index 4.
  edit("settings/UnitServiceSettings.json", R"("rogue"],)", R"("rogue", "archer"],)");
  edit("units/archer.json", R"("_attackRate": 1.2)", R"("_attackRate": 0)");
  // The old number becomes the value of _unused, so the edit works whatever the health was. The
  // new 1e12 is above the limit of 1000000.
  edit("units/rogue.json", R"("_health": )", R"("_health": 1e12, "_unused": )");
  // Gives two siblings the same name: the renamed child at index 1 collides with the one at index
  // 0.
  edit("ui/PFB_PausedOverlay.json", R"("name": "Title")", R"("name": "Shade")");

  std::ostringstream out;
  // One run must report the faults of every file, so a broken file may not end the check early.
  EXPECT_EQ(CheckContent(content, out), 1);
  const std::string text = out.str();
  for (const std::string& expected : std::vector<std::string>{
           "content/audio/click.json: not valid JSON: ",
           "content/audio/gold_chime.json: tracks[0].notes[0].pitch: unknown pitch \"H9\"",
           "content/audio/fight_music.json: tempo: 0 is outside [1, 1000]",
           "content/sprites/white.json: size: width and height must be 1 to 4096 pixels",
           "content/sprites/circle.json: shapes[0].type: unknown shape \"blob\"",
           "content/sprites/ring.json: shapes[0].fill: ",
           "content/sprites/glow.json: nests deeper than 64 levels",
           "content/user/opponent_01.json: _icon: unknown sprite \"profile_icon_99\"",
           "content/settings/LevelServiceSettings.json: _levels[0]._bumper3: \"barracks\" is a "
           "ADVANCED_UNIT_CLASS, "
           "not a BUMPER or BUMPER_SWITCH",
           "content/settings/UnitServiceSettings.json: _unitModels[7]: a second model of class "
           "ARCHER (the first is "
           "_unitModels[4])",
           "content/units/archer.json: _attackRate: must be above 0",
           "content/units/rogue.json: _health: must be at most 1000000",
           "content/ui/PFB_PausedOverlay.json: object.children[1].name: a second child named "
           "\"Shade\" (the first is "
           "children[0])",
       }) {
    EXPECT_NE(text.find(expected), std::string::npos) << "missing: " << expected << "\nall:\n"
                                                      << text;
  }
}

TEST(CheckContentTest, OversizedOrDeeplyNestedRecordsAreRefusedNamingTheFile) {
  TempFolder root;
  // 100000 levels could exhaust the stack of a recursive parser, so the file has to be refused by
  // its depth.
  std::ofstream(root.Path() / "deep.json")
      << "{\"record\": \"AppConfig\", \"_x\": " << std::string(100000, '[')
      << std::string(100000, ']') << "}";
  // The string holds 5 * 1048576 = 5242880 characters and the text around it adds 33, which gives
  // the 5242913 bytes in the expected message.
  std::ofstream(root.Path() / "huge.json")
      << "{\"record\": \"AppConfig\", \"_x\": \"" << std::string(5 << 20, 'x') << "\"}";
  std::ostringstream out;
  EXPECT_EQ(CheckContent(root.Path(), out), 1);
  // Report paths start with the name of the checked folder, which for a temporary folder is known
  // only at run time.
  const std::string shown = root.Path().filename().string();
  EXPECT_NE(out.str().find(shown + "/deep.json: nests deeper than 64 levels"), std::string::npos)
      << out.str();
  EXPECT_NE(
      out.str().find(shown +
                     "/huge.json: cannot be read: 5242913 bytes; at most 4194304 bytes are read"),
      std::string::npos)
      << out.str();
}

// A copy of the fixture content with one broken board, so every fault of a map shows at once.
class BrokenMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Works on a copy, so the tests can overwrite files without touching the fixtures.
    fs::copy(std::string(BATTALION_TEST_FIXTURES) + "/content", root.Path() / "content",
             fs::copy_options::recursive);
  }
  // Creates the file or replaces it whole. The folder must already exist in the copy, since an
  // ofstream creates no folders.
  void Write(const std::string& relative, const std::string& text) {
    std::ofstream(root.Path() / "content" / relative) << text;
  }

  TempFolder root;
};

TEST_F(BrokenMapTest, NamesEveryFaultWithFilePathAndRule) {
  // The two settings files carry plain value faults and a reference to a record that does not
  // exist. They must be reported along with the map's.
  Write("settings/CannonSettings.json", R"({"record": "CannonSettings", "_threshold": -1})");
  Write(
      "settings/MapServiceSettings.json",
      R"({"record": "MapServiceSettings", "_mouseCellMaxSqrWorldDistance": 0, "_cannonSettings": "Nope"})");
  // Cell A's four neighbours cover one case each: B is correct, Stray is a cell but not listed in
  // _cells, Plain has no cell component, and the last entry is empty. B lacks a renderer, and the
  // map and the cannon leave out their required references.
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
  // The map's root object has no name of its own, so messages about objects call it MAP_Broken,
  // after the file.
  const std::string map = "content/maps/MAP_Broken.json: object.";
  for (const std::string& expected : std::vector<std::string>{
           "content/settings/CannonSettings.json: _threshold: must be 0 or more",
           "content/settings/MapServiceSettings.json: _cannonSettings: unknown CannonSettings "
           "\"Nope\"",
           "content/settings/MapServiceSettings.json: _mouseCellMaxSqrWorldDistance: must be "
           "greater than 0",
           map + "children[0].components[0]._neighbours4[1]._cellView: \"MAP_Broken/Stray\" is not "
                 "a cell of the map's _cells",
           map + "children[0].components[0]._neighbours4[2]._cellView: object \"../Plain\" has no "
                 "component of the field's type",
           map + "children[0].components[0]._neighbours4[3]._cellView: a neighbour needs a cell",
           map + "children[1].components[0]._renderer: a cell needs its highlight renderer",
           map + "components[0]._cannonView: a map needs its cannon view",
           map + "components[0]._doorAnimator: a map needs the animator of its door",
           map + "components[0]._unitsExitPoint: a map needs the point where units leave it",
           map + "children[4].components[0]._animator: the cannon needs its animator",
           map + "children[4].components[0]._queueStart: the cannon needs the point where its "
                 "queue starts",
           map + "children[4].components[0]._firePosition: the cannon needs the point where shot "
                 "units appear",
           map + "children[4].components[0]._fireAnimationDuration: must be 0 or more",
       }) {
    EXPECT_NE(text.find(expected), std::string::npos) << "missing: " << expected << "\nall:\n"
                                                      << text;
  }
  EXPECT_EQ(text.find("_neighbours4[0]"), std::string::npos) << text;  // B is a cell of the map
  // B's neighbour A is in _cells as well, so this list must not appear in the report.
  EXPECT_EQ(text.find("_neighbours8"), std::string::npos) << text;
  // The report closes with a summary, of which only this part is checked, so the count of faults
  // may change.
  EXPECT_NE(text.find("faults in "), std::string::npos) << text;
}

// A world canvas with a button must be on the UI layer throughout; one without buttons (a
// health bar) may stay on the default layer.
TEST_F(BrokenMapTest, AWorldCanvasWithAButtonOffTheUILayerIsAFault) {
  // Delete has no layer and so is on 0. It is also inactive, which must not hide it from the
  // check. Canvas and Bar are on layer 5, and Health has no button.
  Write("templates/PFB_Loose.json", R"({"object": {"name": "Loose", "children": [
      {"name": "Canvas", "layer": 5, "components": [{"type": "Canvas", "_renderMode": "WORLD_SPACE"}], "children": [
        {"name": "Delete", "active": false, "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "Bar", "layer": 5, "components": [{"type": "Image"}]}]},
      {"name": "Health", "components": [{"type": "Canvas", "_renderMode": "WORLD_SPACE"}], "children": [
        {"name": "Fill", "components": [{"type": "Image"}]}]}]}})");

  std::ostringstream out;
  EXPECT_EQ(CheckContent(root.Path() / "content", out), 1);
  const std::string text = out.str();
  EXPECT_NE(text.find("content/templates/PFB_Loose.json: Loose/Canvas/Delete.layer: is 0 in a "
                      "world canvas with a button"),
            std::string::npos)
      << text;
  // The fault belongs to the one object off the layer. Its canvas, its sibling and the canvas
  // without a button stay out of the report.
  EXPECT_EQ(text.find("Loose/Canvas.layer"), std::string::npos) << text;
  EXPECT_EQ(text.find("Loose/Canvas/Bar"), std::string::npos) << text;
  EXPECT_EQ(text.find("Loose/Health"), std::string::npos) << text;
}

}  // namespace
}  // namespace zor
