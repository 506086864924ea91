/*
 * Checks how sprite JSON is read, first as single documents in memory and then as a folder of
 * files. The parsing tests hand SpriteDescription::Parse a JSON value and a file name, and that
 * name leads the ContentError text when the value is refused. The library tests write real files
 * into a temporary folder and call SpriteLibrary::Load on it. Errors are compared as text, so
 * rewording a message means changing the expectations here too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/ContentError.h"
#include "engine/sprites/SpriteDescription.h"
#include "engine/sprites/SpriteLibrary.h"

namespace engine {
namespace {

using nlohmann::json;

// The sprite holds one shape of each of six types, and the checks pick shapes by index, so their
// order in the array matters.
TEST(SpriteDescriptionTest, ReadsEveryShapeKind) {
  const SpriteDescription sprite = SpriteDescription::Parse(json::parse(R"({
    "size": [100, 50], "slice": [10, 12, 10, 12],
    "shapes": [
      {"type": "circle", "center": [50, 25], "radius": 20, "fill": "#ff0000"},
      {"type": "rect", "rect": [0, 0, 100, 50], "radius": 8, "stroke": "#00ff00", "width": 3},
      {"type": "polygon", "points": [[0, 0], [10, 0], [5, 9]], "fill": "#0000ff80"},
      {"type": "line", "points": [[0, 0], [10, 10]], "closed": true, "stroke": "#ffffff"},
      {"type": "arc", "center": [5, 5], "radius": 4, "from": 0, "to": 90, "stroke": "#000000"},
      {"type": "glyph", "text": "$", "center": [50, 25], "size": 30, "fill": "#ffffff"}
    ]})"),
                                                            "s.json");
  EXPECT_EQ(sprite.size, glm::vec2(100, 50));
  EXPECT_TRUE(sprite.IsSliced());
  EXPECT_EQ(sprite.slice[1], 12.0f);
  ASSERT_EQ(sprite.shapes.size(), 6u);
  EXPECT_EQ(sprite.shapes[0].fill, ColorFromHex("#ff0000"));
  EXPECT_FALSE(sprite.shapes[0].stroke.has_value());
  EXPECT_EQ(sprite.shapes[1].rectSize, glm::vec2(100, 50));
  EXPECT_EQ(sprite.shapes[1].strokeWidth, 3.0f);
  EXPECT_EQ(sprite.shapes[2].points.size(), 3u);
  EXPECT_TRUE(sprite.shapes[3].closed);
  EXPECT_EQ(sprite.shapes[4].toDegrees, 90.0f);
  EXPECT_EQ(sprite.shapes[5].text, "$");
}

TEST(SpriteDescriptionTest, BrokenSpritesNameFileFieldAndFault) {
  struct Case {
    const char* doc;
    const char* expected;
  };
  // Some rows lie close to a limit. The colour #fffff has five digits where six or eight are
  // wanted. Slice margins of 6 and 6 each fit in a sprite of 10 but together make 12. The row with
  // centre also gives a proper center, so its fault comes from the extra field and not from a
  // missing one.
  const Case cases[] = {
      {R"({"shapes": [{"type": "circle", "center": [1, 1], "radius": 1, "fill": "#ffffff"}]})",
       "icon.json: size: missing"},
      {R"({"size": [0, 10], "shapes": [{"type": "circle", "center": [1, 1], "radius": 1, "fill": "#ffffff"}]})",
       "icon.json: size: width and height must be 1 to 4096 pixels"},
      {R"({"size": [10, 10], "shapes": [{"type": "star", "fill": "#ffffff"}]})",
       "icon.json: shapes[0].type: unknown shape \"star\""},
      {R"({"size": [10, 10], "shapes": [{"type": "circle", "center": [1, 1], "radius": 1, "fill": "#fffff"}]})",
       "icon.json: shapes[0].fill: colour \"#fffff\" is not #rrggbb or #rrggbbaa"},
      {R"({"size": [10, 10], "shapes": [{"type": "circle", "center": [1, 1], "radius": 1}]})",
       "icon.json: shapes[0].fill: missing (the shape would be invisible)"},
      {R"({"size": [10, 10], "shapes": [{"type": "circle", "center": [1, 1], "radius": 1, "fill": "#ffffff"},
                                       {"type": "polygon", "points": [[0, 0], [1, 1]], "fill": "#ffffff"}]})",
       "icon.json: shapes[1].points: needs at least 3 points"},
      {R"({"size": [10, 10], "shapes": [{"type": "line", "points": [[0, 0], [1]], "stroke": "#ffffff"}]})",
       "icon.json: shapes[0].points[1]: must be a point [x, y]"},
      {R"({"size": [10, 10], "shapes": [{"type": "line", "points": [[0, 0], [1, 1]], "fill": "#ffffff"}]})",
       "icon.json: shapes[0].fill: a line or arc has no inside to fill"},
      {R"({"size": [10, 10], "shapes": [{"type": "rect", "rect": [0, 0, -1, 4], "fill": "#ffffff"}]})",
       "icon.json: shapes[0].rect: must be [x, y, width, height]"},
      {R"({"size": [10, 10], "shapes": [{"type": "circle", "centre": [1, 1], "center": [1, 1], "radius": 1, "fill": "#ffffff"}]})",
       "icon.json: shapes[0].centre: unknown field"},
      {R"({"size": [10, 10], "slice": [6, 0, 6, 0], "shapes": [{"type": "circle", "center": [1, 1], "radius": 1, "fill": "#ffffff"}]})",
       "icon.json: slice: margins are larger than the sprite"},
      {R"({"size": [10, 10], "shapes": []})", "icon.json: shapes: must be a non-empty array"},
      // Painting coordinates past a float's range once cast infinities to pixel rows.
      {R"({"size": [10, 10], "shapes": [{"type": "polygon", "points": [[0, 0], [1e40, 1], [1, 5]], "fill": "#ffffff"}]})",
       "icon.json: shapes[0].points[1]: coordinates must be within -16384 to 16384"},
      {R"({"size": [10, 10], "shapes": [{"type": "circle", "center": [-20000, 1], "radius": 1, "fill": "#ffffff"}]})",
       "icon.json: shapes[0].center: coordinates must be within -16384 to 16384"},
      {R"({"size": [10, 10], "shapes": [{"type": "rect", "rect": [0, 0, 1e300, 4], "fill": "#ffffff"}]})",
       "icon.json: shapes[0].rect: coordinates must be within -16384 to 16384"},
      {R"({"size": [10, 10], "shapes": [{"type": "arc", "center": [5, 5], "radius": 4, "from": 0, "to": 1e30, "stroke": "#ffffff"}]})",
       "icon.json: shapes[0].to: 1e+30 is outside [-3600, 3600]"},
  };
  for (const Case& c : cases) {
    // ADD_FAILURE records a failure without throwing, so an accepted document is reported and the
    // loop still goes on to the next row.
    try {
      SpriteDescription::Parse(json::parse(c.doc), "icon.json");
      ADD_FAILURE() << "accepted " << c.doc;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
          << "got: " << e.what() << "\nwanted: " << c.expected;
    }
  }
}

// Gives each test an empty folder named after the running test, so tests of this fixture do not
// see each other's files.
class SpriteLibraryTest : public testing::Test {
 protected:
  void SetUp() override {
    _dir = std::filesystem::temp_directory_path() /
           ("sprite_library_test_" +
            std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a run that ended before TearDown may have left, since a stale JSON file would be
    // loaded too and upset the count. A folder that does not exist is no error.
    std::filesystem::remove_all(_dir);
    std::filesystem::create_directories(_dir);
  }
  void TearDown() override { std::filesystem::remove_all(_dir); }
  void Write(const std::string& name, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and is complete before Load reads it.
    std::ofstream(_dir / name) << text;
  }

  std::filesystem::path _dir;
};

// Sprites are keyed by file name without .json, and the text file is skipped without an error. One
// broken file makes the whole Load throw, even with a good dot.json beside it.
TEST_F(SpriteLibraryTest, LoadsJsonFilesByNameAndNamesABrokenFile) {
  Write(
      "dot.json",
      R"({"size": [4, 4], "shapes": [{"type": "circle", "center": [2, 2], "radius": 2, "fill": "#ffffff"}]})");
  Write("notes.txt", "not a sprite");
  const SpriteLibrary library = SpriteLibrary::Load(_dir);
  ASSERT_EQ(library.Sprites().size(), 1u);
  EXPECT_NE(library.Find("dot"), nullptr);
  EXPECT_EQ(library.Find("notes"), nullptr);

  // The array and the object are left open, so this fails as JSON before its shapes can be judged.
  Write("zz_broken.json", R"({"size": [4, 4], "shapes": [)");
  try {
    SpriteLibrary::Load(_dir);
    ADD_FAILURE() << "loaded a broken file";
  } catch (const ContentError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("zz_broken.json: not valid JSON"), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace engine
