#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/DataFolder.h"
#include "framework/persistence/SaveFileStore.h"
#include "support/TempFolder.h"

// Points the game's persistent data folder at a fresh temporary folder for one test and
// restores the previous one afterwards, forgetting the saves that failed meanwhile. Save files are
// named as the game names them
// ("userService"), without folder or extension.
class TempDataFolder {
 public:
  TempDataFolder() : _previous(engine::DataFolder::Path()) {
    engine::DataFolder::SetPath(_temp.Path());
    zor::persistence::SaveFileStore::ResetForTests();
  }
  ~TempDataFolder() {
    zor::persistence::SaveFileStore::ResetForTests();
    engine::DataFolder::SetPath(_previous);
  }
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

  const std::filesystem::path& Path() const { return _temp.Path(); }
  std::filesystem::path SaveFile(const std::string& name) const {
    return _temp.Path() / "saveData" / (name + ".txt");
  }
  bool Has(const std::string& name) const { return std::filesystem::exists(SaveFile(name)); }
  std::string Read(const std::string& name) const { return ReadAll(SaveFile(name)); }
  // What a damaged save file was kept as ("<name>.txt.bad").
  std::string ReadKept(const std::string& name) const {
    return ReadAll(SaveFile(name).string() + ".bad");
  }
  void Write(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories(SaveFile(name).parent_path());
    std::ofstream(SaveFile(name), std::ios::binary) << bytes;
  }

 private:
  static std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  TempFolder _temp;
  std::filesystem::path _previous;
};
