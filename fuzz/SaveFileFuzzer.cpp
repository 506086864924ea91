// The save-file reader over any bytes: a file in the data folder, read back as a record with a
// member of every persisted type, both as plain fields and through setters that save.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/DataFolder.h"
#include "engine/core/LogCapture.h"
#include "framework/persistence/SaveData.h"

namespace {

class FuzzSave : public zor::persistence::SaveData<FuzzSave> {
 public:
  static void DeclareMembers(zor::persistence::SaveMembers<FuzzSave>& members) {
    members.Field("_flag", &FuzzSave::_flag);
    members.Field("_count", &FuzzSave::_count);
    members.Field("_amount", &FuzzSave::_amount);
    members.Field("_name", &FuzzSave::_name);
    members.Property("Level", &FuzzSave::Level, &FuzzSave::SetLevel);
    members.Property("Title", &FuzzSave::Title, &FuzzSave::SetTitle);
  }
  int Level() const { return _level; }
  void SetLevel(int level) {
    _level = level;
    Save();
  }
  const std::string& Title() const { return _title; }
  void SetTitle(const std::string& title) {
    _title = title;
    Save();
  }

 protected:
  std::string SaveFile() const override { return "fuzzSave"; }

 private:
  bool _flag = false;
  int _count = 0;
  double _amount = 0.0;
  std::string _name;
  int _level = 0;
  std::string _title;
};

const std::filesystem::path& DataFolder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "save-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) abort();
    engine::DataFolder::SetPath(pattern);
    return std::filesystem::path(pattern);
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path saves = DataFolder() / FuzzSave::SAVE_FOLDER;
  std::filesystem::remove_all(saves);
  std::filesystem::create_directories(saves);
  std::ofstream(saves / "fuzzSave.txt", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const engine::LogCapture quiet;
  const FuzzSave loaded = FuzzSave().Load();
  // What a load leaves behind must load again as the same record.
  const FuzzSave again = FuzzSave().Load();
  if (loaded.Level() != again.Level() || loaded.Title() != again.Title()) abort();
  return 0;
}
