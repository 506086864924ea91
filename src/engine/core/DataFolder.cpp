/*
 * Finds the data folder and reads and replaces whole files. Path settles the folder on first use
 * and keeps it in the static behind Chosen, which SetPath overwrites. WriteAll goes through a
 * marked temporary name, and RemoveTemporaries recognises leftovers by that same mark and length,
 * so the two must change together. Failures come back as a result with a reason, not as
 * exceptions.
 */
#include "engine/core/DataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/core/TextFile.h"

namespace engine {

namespace {

constexpr const char* kGameFolder = "bumper-battalion";

std::string Failure(const char* what, const std::filesystem::path& path, int errorNumber) {
  return std::string(what) + " \"" + path.string() + "\": " + std::strerror(errorNumber);
}

bool WriteFully(int fd, std::string_view bytes) {
  // write may take fewer bytes than asked: if 4 of 10 are taken, the loop goes on with the
  // remaining 6.
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      // A signal interrupted the call before anything was written, so it is simply tried again.
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Best effort: some file systems cannot flush a folder, and the rename has happened already.
void FlushFolder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which means the current folder.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

std::optional<std::filesystem::path>& DataFolder::Chosen() {
  static std::optional<std::filesystem::path> chosen;
  return chosen;
}

const std::filesystem::path& DataFolder::Path() {
  std::optional<std::filesystem::path>& chosen = Chosen();
  if (!chosen) {
    // The environment is read just once, and not at all if SetPath came first.
    chosen = DefaultPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  }
  return *chosen;
}

void DataFolder::SetPath(std::filesystem::path path) { Chosen() = std::move(path); }

std::filesystem::path DataFolder::DefaultPath(const char* xdgDataHome, const char* home) {
  // The XDG rules say a relative value is to be ignored.
  if (xdgDataHome != nullptr && xdgDataHome[0] == '/') {
    return std::filesystem::path(xdgDataHome) / kGameFolder;
  }
  // An empty HOME counts as unset; the path then starts from the current folder.
  const std::filesystem::path base = (home != nullptr && home[0] != '\0') ? home : ".";
  return base / ".local" / "share" / kGameFolder;
}

std::string DataFolder::Join(std::string_view base, std::string_view part) {
  // Appending an empty part with / would leave a trailing separator.
  if (part.empty()) {
    return std::string(base);
  }
  return (std::filesystem::path(base) / part).string();
}

bool DataFolder::CreateDirectories(const std::filesystem::path& folder, std::string& error) {
  std::error_code code;
  std::filesystem::create_directories(folder, code);
  if (code) {
    error = "Cannot create folder \"" + folder.string() + "\": " + code.message();
    return false;
  }
  return true;
}

std::optional<std::string> DataFolder::ReadAll(const std::filesystem::path& file,
                                               std::string* error) {
  std::string fault;
  std::optional<std::string> bytes = ReadTextFile(file, kMaxFileBytes, fault);
  if (!bytes && error != nullptr) *error = fault;
  return bytes;
}

bool DataFolder::WriteAll(const std::filesystem::path& file, std::string_view bytes,
                          std::string& error) {
  // A name of its own, so two writers of one file never write into each other's temporary.
  std::string name = file.string() + kTemporaryMark + "XXXXXX";
  // Fills in the six X characters inside name itself, so temporary can be built only after this
  // call.
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  const std::filesystem::path temporary = name;
  if (fd < 0) {
    error = Failure("Cannot create", temporary, errno);
    return false;
  }
  // mkostemp creates the file readable by its owner alone, hence the fchmod. The flush must come
  // before the rename, or a crash could leave the new name on incomplete data.
  if (::fchmod(fd, 0644) != 0 || !WriteFully(fd, bytes) || ::fsync(fd) != 0) {
    // The message is built before close and unlink, which may change errno.
    error = Failure("Cannot write", temporary, errno);
    ::close(fd);
    ::unlink(temporary.c_str());
    return false;
  }
  // close can still report a failed write, so the old file is not replaced until it succeeds.
  if (::close(fd) != 0) {
    error = Failure("Cannot write", temporary, errno);
    ::unlink(temporary.c_str());
    return false;
  }
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    error = Failure("Cannot replace", file, errno);
    ::unlink(temporary.c_str());
    return false;
  }
  FlushFolder(file.parent_path());
  return true;
}

void DataFolder::RemoveTemporaries(const std::filesystem::path& folder) {
  std::error_code code;
  // With the error code given, a folder that cannot be opened yields no entries instead of
  // throwing.
  for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
    const std::string name = entry.path().filename().string();
    const std::size_t mark = name.rfind(kTemporaryMark);
    // The mark must be followed by exactly six characters: in "save.json.tmp-a1B2c3" it starts at
    // 9, and 9 + 5 + 6 is the full length of 20.
    if (mark != std::string::npos && name.size() == mark + std::strlen(kTemporaryMark) + 6 &&
        entry.is_regular_file(code)) {
      std::filesystem::remove(entry.path(), code);
    }
  }
}

}  // namespace engine
