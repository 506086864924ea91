#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/DataFolder.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(DataFolderTest, DefaultPathFollowsTheXdgRules) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/data", "/home/ann", "/data/bumper-battalion"},
      {nullptr, "/home/ann", "/home/ann/.local/share/bumper-battalion"},
      {"", "/home/ann", "/home/ann/.local/share/bumper-battalion"},
      {"relative/dir", "/home/ann", "/home/ann/.local/share/bumper-battalion"},
      {nullptr, nullptr, "./.local/share/bumper-battalion"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DataFolder::DefaultPath(c.xdg, c.home).string(), c.expected)
        << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST(DataFolderTest, SetPathReplacesTheDefault) {
  const std::filesystem::path before = DataFolder::Path();
  DataFolder::SetPath("/tmp/somewhere");
  EXPECT_EQ(DataFolder::Path(), "/tmp/somewhere");
  DataFolder::SetPath(before);
}

TEST(DataFolderTest, JoinSkipsAnEmptyPart) {
  EXPECT_EQ(DataFolder::Join("/data", "saveData"), "/data/saveData");
  EXPECT_EQ(DataFolder::Join("/data", ""), "/data");
}

TEST(DataFolderTest, WriteThenReadGivesTheSameBytesAndLeavesNoTemporaryFile) {
  TempFolder temp;
  const std::filesystem::path file = temp.Path() / "a.txt";
  const std::string bytes("{\n  \"x\": 1\n}\0tail", 17);
  std::string error;
  ASSERT_TRUE(DataFolder::WriteAll(file, bytes, error)) << error;
  ASSERT_TRUE(DataFolder::WriteAll(file, bytes, error)) << error;
  EXPECT_EQ(DataFolder::ReadAll(file), bytes);
  EXPECT_FALSE(std::filesystem::exists(temp.Path() / "a.txt.tmp"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(DataFolderTest, FailedWriteKeepsTheOldFileAndNamesThePath) {
  TempFolder temp;
  // A folder in the file's place cannot be replaced by a file.
  const std::filesystem::path file = temp.Path() / "taken";
  std::filesystem::create_directory(file);
  WriteFile(file / "inside.txt", "kept");
  std::string error;
  EXPECT_FALSE(DataFolder::WriteAll(file, "new", error));
  EXPECT_NE(error.find(file.string()), std::string::npos) << error;
  EXPECT_EQ(DataFolder::ReadAll(file / "inside.txt"), "kept");
  EXPECT_FALSE(std::filesystem::exists(temp.Path() / "taken.tmp"));
}

TEST(DataFolderTest, WriteIntoAMissingFolderFails) {
  TempFolder temp;
  std::string error;
  EXPECT_FALSE(DataFolder::WriteAll(temp.Path() / "missing" / "a.txt", "x", error));
  EXPECT_FALSE(error.empty());
}

TEST(DataFolderTest, ReadGivesNothingForMissingFilesAndFolders) {
  TempFolder temp;
  EXPECT_EQ(DataFolder::ReadAll(temp.Path() / "none.txt"), std::nullopt);
  EXPECT_EQ(DataFolder::ReadAll(temp.Path()), std::nullopt);
  WriteFile(temp.Path() / "empty.txt", "");
  EXPECT_EQ(DataFolder::ReadAll(temp.Path() / "empty.txt"), "");
}

TEST(DataFolderTest, CreateDirectoriesMakesParentsAndFailsUnderAFile) {
  TempFolder temp;
  std::string error;
  EXPECT_TRUE(DataFolder::CreateDirectories(temp.Path() / "a" / "b" / "c", error)) << error;
  EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "a" / "b" / "c"));
  EXPECT_TRUE(DataFolder::CreateDirectories(temp.Path() / "a", error)) << "existing is fine";

  WriteFile(temp.Path() / "file", "x");
  EXPECT_FALSE(DataFolder::CreateDirectories(temp.Path() / "file" / "sub", error));
  EXPECT_NE(error.find("file/sub"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
