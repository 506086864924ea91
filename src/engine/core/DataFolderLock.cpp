/*
 * Takes a non-blocking flock on a file inside the data folder during construction and reports the
 * outcome through the state, keeping the descriptor open because the lock lasts only as long as it
 * does.
 */
#include "engine/core/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/DataFolder.h"

namespace engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  if (!DataFolder::CreateDirectories(folder, _error)) return;
  const std::filesystem::path file = folder / kFileName;
  _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (_fd < 0) {
    _error = "Cannot open \"" + file.string() + "\": " + std::strerror(errno);
    return;
  }
  if (::flock(_fd, LOCK_EX | LOCK_NB) == 0) {
    _state = State::HELD;
    return;
  }
  // Saved at once, because building the message and closing the descriptor can both change errno.
  const int failure = errno;
  _state = failure == EWOULDBLOCK ? State::IN_USE : State::UNAVAILABLE;
  _error = "Cannot lock \"" + file.string() + "\": " + std::strerror(failure);
  ::close(_fd);
  _fd = -1;
}

DataFolderLock::~DataFolderLock() {
  if (_fd >= 0) ::close(_fd);
}

}  // namespace engine
