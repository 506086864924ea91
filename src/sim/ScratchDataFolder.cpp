/*
 * Makes a uniquely named folder under the system's temporary directory and hands its path to the
 * engine.
 */
#include "sim/ScratchDataFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/DataFolder.h"

namespace zor::sim {

ScratchDataFolder::ScratchDataFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "battalion-sim-XXXXXX").string();
  // mkdtemp fills in the X's in place, so pattern holds the real path afterwards.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a temporary data folder in " +
                             std::filesystem::temp_directory_path().string());
  }
  _path = pattern;
  engine::DataFolder::SetPath(_path);
}

ScratchDataFolder::~ScratchDataFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace zor::sim
