/*
 * Checks the limits placed on JSON before the rest of the engine sees it: nesting depth, number
 * size, file size and kind of file. ParseJsonText and ReadJsonFile both report failure through an
 * empty result and a message in the error argument, and the messages themselves have to stay
 * short.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/content/JsonFile.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

TEST(JsonFileTest, RefusesWhatWouldHurtTheReadersAfterItWithAMessage) {
  // 65 arrays inside each other, properly closed, so the depth is the only reason to refuse them.
  const std::string deep =
      std::string(kMaxJsonDepth + 1, '[') + std::string(kMaxJsonDepth + 1, ']');
  const std::pair<std::string, std::string> cases[] = {
      {"1e3088", "not valid JSON: "},  // too large for a double: the library throws out_of_range
      {"{\"a\": -1e400}", "not valid JSON: "},
      {"{\"a\": [1, 2", "not valid JSON: "},
      {deep, "nests deeper than 64 levels"},
      {"{\"a\": " + deep + "}", "nests deeper than 64 levels"},
  };
  for (const auto& [text, expected] : cases) {
    std::string error;
    EXPECT_FALSE(ParseJsonText(text, error)) << text.substr(0, 40);
    // Only the start is compared, since the JSON library's own wording may follow it.
    EXPECT_EQ(error.substr(0, expected.size()), expected) << error;
  }
}

TEST(JsonFileTest, BracketsInsideTextsDoNotCountAsNesting) {
  std::string error;
  // The escaped quote is followed by a brace that is still text. A depth count that took that
  // quote for the end of the string would go wrong from there on.
  const std::string text = "{\"a\": \"" + std::string(500, '[') + "\\\"{\", \"b\": [[1]]}";
  const auto json = ParseJsonText(text, error);
  ASSERT_TRUE(json) << error;
  EXPECT_EQ((*json)["b"][0][0], 1);
  // Exactly 64 levels pass, so the limit itself is allowed.
  EXPECT_TRUE(
      ParseJsonText(std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']'), error))
      << error;
}

TEST(JsonFileTest, AMessageQuotingAHugeTokenIsCut) {
  std::string error;
  EXPECT_FALSE(ParseJsonText("{\"a\": " + std::string(1 << 20, 'x') + "}", error));
  EXPECT_LT(error.size(), 400u) << error.substr(0, 400);
}

TEST(JsonFileTest, ReadsOnlyRegularFilesWithinTheSizeBound) {
  const TempFolder folder;
  // One byte above the limit of 4194304, which is 4 MiB.
  std::ofstream(folder.Path() / "big.json") << std::string(kMaxJsonFileBytes + 1, ' ');
  // /dev/zero can be opened but never ends, so reading until the end of the file would not return.
  const std::pair<std::filesystem::path, std::string> cases[] = {
      {folder.Path(), "cannot be read: a folder, not a file"},
      {"/dev/zero", "cannot be read: not a regular file"},
      {folder.Path() / "none.json", "cannot be read: no such file"},
      {folder.Path() / "big.json", "cannot be read: 4194305 bytes; at most 4194304 bytes are read"},
  };
  for (const auto& [file, expected] : cases) {
    std::string error;
    EXPECT_FALSE(ReadJsonFile(file, error)) << file;
    EXPECT_EQ(error, expected);
  }
}

}  // namespace
}  // namespace engine
