/*
 * Checks how the content folder is picked from the path of the running binary: the installed data
 * folder next to bin/ once it exists, otherwise the source tree passed in.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentFolder.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

TEST(ContentFolderTest, AnInstalledBinaryUsesItsDataFolderAndABuildTheSourceTree) {
  TempFolder prefix;
  std::filesystem::create_directories(prefix.Path() / "bin");
  const std::filesystem::path source = "/src/content";
  EXPECT_EQ(ContentFolder::Find(prefix.Path() / "bin" / "battalion", source), source)
      << "nothing installed yet";

  // The next call repeats the first one, so only this new folder can change the answer.
  std::filesystem::create_directories(prefix.Path() / "share" / "bumper-battalion" / "content");
  EXPECT_EQ(ContentFolder::Find(prefix.Path() / "bin" / "battalion", source),
            prefix.Path() / "share" / "bumper-battalion" / "content");
  EXPECT_EQ(ContentFolder::Find(prefix.Path() / "battalion", source), source)
      << "a binary outside bin/ is a build";
}

}  // namespace
}  // namespace engine
