#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The player's persistent data folder and whole-file access inside it.
class DataFolder {
 public:
  // The folder given with SetPath (the --data-dir option), else the default for this user.
  static const std::filesystem::path& Path();
  static void SetPath(std::filesystem::path path);
  // $XDG_DATA_HOME/bumper-battalion when that variable holds an absolute path, else
  // $HOME/.local/share/bumper-battalion. Either argument may be null (unset).
  static std::filesystem::path DefaultPath(const char* xdgDataHome, const char* home);

  // base, a separator and part; an empty part gives base itself.
  static std::string Join(std::string_view base, std::string_view part);

  // Creates the folder and any missing parents; false and a reason when it cannot.
  static bool CreateDirectories(const std::filesystem::path& folder, std::string& error);
  // The whole file, or nothing with the reason in error when it cannot be read: missing ("no
  // such file"), a folder, anything but a regular file (a device or a pipe is never opened, so
  // it can neither flood nor hang a start), more than kMaxFileBytes, no access.
  static std::optional<std::string> ReadAll(const std::filesystem::path& file,
                                            std::string* error = nullptr);
  // Replaces the file with bytes so that a crash at any moment leaves either the old file or
  // the new one, never a torn one: a temporary file beside it is written and flushed to disk,
  // renamed over the old one, and the folder is flushed. False and a reason on failure, with
  // the old file untouched. The temporary is "<file>.tmp-" and six random characters.
  static bool WriteAll(const std::filesystem::path& file, std::string_view bytes,
                       std::string& error);
  // Deletes the temporaries a writer stopped mid-write left in folder. Only for whoever holds
  // the folder's DataFolderLock, as another copy's writes would be cut.
  static void RemoveTemporaries(const std::filesystem::path& folder);

  static constexpr const char* kTemporaryMark = ".tmp-";
  // Save files are a few hundred bytes; a larger one is damaged.
  static constexpr std::size_t kMaxFileBytes = 1u << 20;

 private:
  // Static: chosen once per process from the command line, read by every save.
  static std::optional<std::filesystem::path>& Chosen();
};

}  // namespace engine
