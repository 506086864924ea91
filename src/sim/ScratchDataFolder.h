#pragma once

#include <filesystem>

namespace zor::sim {

// A fresh temporary folder made the game's data folder, removed with everything in it when
// this goes: the player's own saves are never read or written.
class ScratchDataFolder {
 public:
  // Throws std::runtime_error when no folder can be made.
  ScratchDataFolder();
  ~ScratchDataFolder();
  ScratchDataFolder(const ScratchDataFolder&) = delete;
  ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

 private:
  std::filesystem::path _path;
};

}  // namespace zor::sim
