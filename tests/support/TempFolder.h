/*
 * Ties a uniquely named directory to an object's lifetime, so its path is of use only while the
 * object lives.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

// A fresh empty folder for one test, removed with everything in it afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::path(testing::TempDir()) / "battalion-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place, so _path is taken from pattern only
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
      ADD_FAILURE() << "cannot create a temporary folder from " << pattern;
    }
    _path = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    // Deleting entries needs the owner's write and search rights, which a test may have removed
    // from the folder.
    std::filesystem::permissions(_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(_path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};
