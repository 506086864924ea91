#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zor::persistence {

// The file side of DataPersistence: paths, the ASCII encoding and whole-file access with the
// save layer's log lines.
class SaveFileStore {
 public:
  // The persistent data folder, then folderName, then fileName followed by ".txt"; an empty
  // fileName gives the folder itself.
  static std::string FilePath(std::string_view folderName, std::string_view fileName);

  // Writes text, encoded as ASCII, creating the folder if needed. On failure logs
  // "Failed to save data to: <path>" and "Error <reason>" and leaves the old file as it was.
  static void Write(const std::string& path, std::string_view text);
  // The file's text decoded from ASCII, or nothing when its folder or the file cannot be read.
  static std::optional<std::string> Read(const std::string& path);
  // Moves a file that cannot be loaded to "<path>.bad", so saving the defaults later does not
  // destroy what the player had, and logs one line saying so.
  static void KeepDamaged(const std::string& path, std::string_view reason);

  // Every character outside ASCII (a whole UTF-8 sequence, or a stray byte) becomes "?".
  static std::string EncodeAscii(std::string_view utf8);
  // Every byte above 127 becomes "?".
  static std::string DecodeAscii(std::string_view bytes);
};

}  // namespace zor::persistence
