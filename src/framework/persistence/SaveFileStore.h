#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zor::persistence {

// The folder of the data folder every record lives in.
inline constexpr std::string_view kSaveFolder = "saveData";

// The file side of DataPersistence: paths, the ASCII encoding and whole-file access with the
// save layer's log lines.
class SaveFileStore {
 public:
  // The persistent data folder, then folderName, then fileName followed by ".txt"; an empty
  // fileName gives the folder itself.
  static std::string FilePath(std::string_view folderName, std::string_view fileName);

  // Writes text, encoded as ASCII, creating the folder if needed. On failure logs
  // "Failed to save data to: <path>" and "Error <reason>", leaves the old file as it was and
  // keeps the text: every later Write tries the files still owed again (silently) until they
  // are written or superseded.
  static void Write(const std::string& path, std::string_view text);
  // Whether some record's latest text could not be written yet, and where the files live; for
  // the notice the player sees while progress is not being saved.
  [[nodiscard]] static bool HasUnsaved() { return !Unsaved().empty(); }
  [[nodiscard]] static std::string UnsavedFolder();
  // The folder of the latest write that failed since the process started (or since
  // ResetForTests); empty when none did.
  [[nodiscard]] static const std::string& FailedFolder() { return _failedFolder; }
  static void ResetForTests();

  // The file's bytes; nothing when there is no such file or folder, and nothing with a fault
  // when something is there but cannot be a save file (a folder, a device, a pipe, more than
  // engine::DataFolder::kMaxFileBytes, no access).
  static std::optional<std::string> Read(const std::string& path, std::string& fault);
  // Moves a file that cannot be loaded aside (see KeptPath), so saving the defaults later does
  // not destroy what the player had, and logs one line saying so.
  static void SetAside(const std::string& path, std::string_view reason);
  // Keeps bytes, the file as it was read, aside (see KeptPath) before a record mended from it
  // replaces it, and logs one line naming what was wrong. False when the copy cannot be made.
  static bool KeepCopy(const std::string& path, std::string_view bytes, std::string_view reason);
  // Where the next damaged copy of path goes: "<path>.bad", then "<path>.bad.1" up to
  // "<path>.bad.<kKeptFiles - 1>"; once all are taken the last one is replaced, so the first
  // copies, closest to the player's real progress, survive and the folder stays small.
  static std::string KeptPath(const std::string& path);

  static constexpr int kKeptFiles = 5;

  // Every character outside ASCII (a whole UTF-8 sequence, or a stray byte) becomes "?".
  static std::string EncodeAscii(std::string_view utf8);
  // Every byte above 127 becomes "?".
  static std::string DecodeAscii(std::string_view bytes);

 private:
  static bool TryWrite(const std::string& path, const std::string& bytes, std::string& error);
  // Path to the ASCII text owed to it, oldest first.
  static std::vector<std::pair<std::string, std::string>>& Unsaved();

  // Static like the data folder it writes to: records save themselves from anywhere, and what
  // failed stays owed for the rest of the process.
  static inline std::string _failedFolder;
};

}  // namespace zor::persistence
