#pragma once

#include <filesystem>
#include <string>

namespace engine {

// An advisory lock on "<folder>/battalion.lock", held for the life of the object, so that a
// second copy of the game on the same data folder is told instead of failing the first one's
// saves. The system drops it when the process ends, however it ends.
class DataFolderLock {
 public:
  enum class State { HELD, IN_USE, UNAVAILABLE };

  // Creates the folder and the lock file when needed; never blocks.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  [[nodiscard]] State GetState() const { return _state; }
  // Why the lock could not be taken (UNAVAILABLE): a folder that cannot be made, no access.
  [[nodiscard]] const std::string& Error() const { return _error; }

  static constexpr const char* kFileName = "battalion.lock";

 private:
  int _fd = -1;
  State _state = State::UNAVAILABLE;
  std::string _error;
};

}  // namespace engine
