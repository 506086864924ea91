/*
 * Checks where save data goes and how files there are written, read and cleaned up. WriteAll has
 * to be all or nothing: the new bytes appear under the final name, or the old content stays and an
 * error names the path. Its temporary files sit in the same folder as the target, so several tests
 * count or list the folder's entries to show that none are left over. Apart from the path tests,
 * each test works in its own TempFolder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/DataFolder.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// Sets files up without going through DataFolder; binary mode keeps the bytes as given.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(DataFolderTest, DefaultPathFollowsTheXdgRules) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // Only an absolute XDG path is used. Unset, empty and relative values fall back to .local/share
  // under the home folder, and with no home either the path starts at the current folder.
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
  // The path is shared by the whole process, so it is put back at the end for the tests that
  // follow.
  const std::filesystem::path before = DataFolder::Path();
  DataFolder::SetPath("/tmp/somewhere");
  EXPECT_EQ(DataFolder::Path(), "/tmp/somewhere");
  DataFolder::SetPath(before);
}

TEST(DataFolderTest, JoinSkipsAnEmptyPart) {
  EXPECT_EQ(DataFolder::Join("/data", "saveData"), "/data/saveData");
  // Plain path joining with an empty part would give "/data/" with a slash at the end.
  EXPECT_EQ(DataFolder::Join("/data", ""), "/data");
}

TEST(DataFolderTest, WriteThenReadGivesTheSameBytesAndLeavesNoTemporaryFile) {
  TempFolder temp;
  const std::filesystem::path file = temp.Path() / "a.txt";
  // The length is given because of the zero byte inside: without it the string would stop after 12
  // bytes and the tail would go untested.
  const std::string bytes("{\n  \"x\": 1\n}\0tail", 17);
  std::string error;
  ASSERT_TRUE(DataFolder::WriteAll(file, bytes, error)) << error;
  // The second write goes over an existing file, which is a different case from creating one.
  ASSERT_TRUE(DataFolder::WriteAll(file, bytes, error)) << error;
  EXPECT_EQ(DataFolder::ReadAll(file), bytes);
  EXPECT_FALSE(std::filesystem::exists(temp.Path() / "a.txt.tmp"));
  // Counting the entries also catches a temporary file whose name the check above does not guess.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(DataFolderTest, FailedWriteKeepsTheOldFileAndNamesThePath) {
  TempFolder temp;
  // A folder in the file's place cannot be replaced by a file.
  const std::filesystem::path file = temp.Path() / "taken";
  std::filesystem::create_directory(file);
  // With a file inside, the folder cannot be mistaken for an empty one that may be replaced.
  WriteFile(file / "inside.txt", "kept");
  std::string error;
  EXPECT_FALSE(DataFolder::WriteAll(file, "new", error));
  EXPECT_NE(error.find(file.string()), std::string::npos) << error;
  EXPECT_EQ(DataFolder::ReadAll(file / "inside.txt"), "kept");
  // Only "taken" is left, so the failed write has removed its own temporary file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(DataFolderTest, TemporaryNamesAreUniqueSoAnotherWritersTemporaryIsLeftAlone) {
  TempFolder temp;
  const std::filesystem::path file = temp.Path() / "a.txt";
  // What a fixed temporary name would collide with: another writer's file in progress.
  WriteFile(temp.Path() / "a.txt.tmp", "someone else's");
  // A folder with just the fixed part of a temporary name must not get in the way either.
  std::filesystem::create_directory(temp.Path() / "a.txt.tmp-");
  std::string error;
  ASSERT_TRUE(DataFolder::WriteAll(file, "mine", error)) << error;
  EXPECT_EQ(DataFolder::ReadAll(file), "mine");
  EXPECT_EQ(DataFolder::ReadAll(temp.Path() / "a.txt.tmp"), "someone else's");
  // The finished file is readable by everyone and writable by its owner (0644). Temporary files
  // made by mkstemp start out readable by the owner alone, a mode that would fail here.
  EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read | std::filesystem::perms::others_read);
}

TEST(DataFolderTest, RemoveTemporariesDeletesOnlyLeftoverTemporaryFiles) {
  TempFolder temp;
  // A leftover is a name ending in .tmp- and six more characters, which fits two of these. "short"
  // has five characters, and plain .tmp has no dash.
  for (const char* name : {"a.txt", "a.txt.tmp-Xy12Z9", "b.txt.tmp-000000", "a.txt.tmp",
                           "a.txt.tmp-short", "a.txt.bad"}) {
    WriteFile(temp.Path() / name, "x");
  }
  // This name fits the pattern, but it is a folder and has to stay.
  std::filesystem::create_directory(temp.Path() / "c.txt.tmp-abcdef");
  DataFolder::RemoveTemporaries(temp.Path());
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(temp.Path())) {
    left.push_back(entry.path().filename().string());
  }
  // A directory iterator gives entries in no fixed order, so they are sorted before comparing.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"a.txt", "a.txt.bad", "a.txt.tmp", "a.txt.tmp-short",
                                            "c.txt.tmp-abcdef"}));
  DataFolder::RemoveTemporaries(temp.Path() / "missing");  // nothing to do, no throw
}

TEST(DataFolderTest, WriteIntoAMissingFolderFails) {
  TempFolder temp;
  std::string error;
  // WriteAll does not make the parent folder; callers need CreateDirectories first.
  EXPECT_FALSE(DataFolder::WriteAll(temp.Path() / "missing" / "a.txt", "x", error));
  EXPECT_FALSE(error.empty());
}

TEST(DataFolderTest, ReadGivesNothingForMissingFilesAndFolders) {
  TempFolder temp;
  EXPECT_EQ(DataFolder::ReadAll(temp.Path() / "none.txt"), std::nullopt);
  EXPECT_EQ(DataFolder::ReadAll(temp.Path()), std::nullopt);
  WriteFile(temp.Path() / "empty.txt", "");
  // An empty file gives an empty string, not nullopt, so callers can tell it from a missing one.
  EXPECT_EQ(DataFolder::ReadAll(temp.Path() / "empty.txt"), "");
}

TEST(DataFolderTest, CreateDirectoriesMakesParentsAndFailsUnderAFile) {
  TempFolder temp;
  std::string error;
  EXPECT_TRUE(DataFolder::CreateDirectories(temp.Path() / "a" / "b" / "c", error)) << error;
  EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "a" / "b" / "c"));
  EXPECT_TRUE(DataFolder::CreateDirectories(temp.Path() / "a", error)) << "existing is fine";

  WriteFile(temp.Path() / "file", "x");
  // "file" is a regular file, so no folder can be made below it.
  EXPECT_FALSE(DataFolder::CreateDirectories(temp.Path() / "file" / "sub", error));
  EXPECT_NE(error.find("file/sub"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
