/*
 * Stores save texts as whole ASCII files and holds in memory what could not be written. A write
 * first drops any older text owed to its path, then either succeeds and retries the other owed
 * files or joins the owed list itself, so a path is owed at most once. Reading tells an absent
 * file from an unreadable one through the fault text. Damaged files are renamed, or their bytes
 * copied, to a kept name before new data takes their place.
 */
#include "framework/persistence/SaveFileStore.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"

namespace zor::persistence {

namespace {

// The length of the UTF-8 sequence a lead byte starts, or 1 for a byte that starts none.
size_t SequenceLength(unsigned char lead) {
  // The leading one bits give the length: 0xC3 masks to 0xC0, so two bytes. A continuation byte
  // such as 0xA9 matches no mask and counts as one.
  if ((lead & 0xE0) == 0xC0) {
    return 2;
  }
  if ((lead & 0xF0) == 0xE0) {
    return 3;
  }
  if ((lead & 0xF8) == 0xF0) {
    return 4;
  }
  return 1;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::string SaveFileStore::FilePath(std::string_view folderName, std::string_view fileName) {
  const std::string folder =
      engine::DataFolder::Join(engine::DataFolder::Path().string(), folderName);
  return fileName.empty() ? folder
                          : engine::DataFolder::Join(folder, std::string(fileName) + ".txt");
}

void SaveFileStore::Write(const std::string& path, std::string_view text) {
  auto& unsaved = Unsaved();
  // The older text has to go first: if this write succeeds, a retry would otherwise put stale data
  // over it.
  std::erase_if(unsaved, [&](const auto& owed) { return owed.first == path; });
  std::string bytes = EncodeAscii(text);
  std::string error;
  if (!TryWrite(path, bytes, error)) {
    // Unlike the owed list, this is not cleared when a later write succeeds.
    _failedFolder = std::filesystem::path(path).parent_path().string();
    engine::Log::Error("Failed to save data to: " + path);
    engine::Log::Error("Error " + error);
    unsaved.emplace_back(path, std::move(bytes));
    return;
  }
  // The folder works again: what it owes goes in now rather than at its own next change.
  std::erase_if(unsaved, [](const auto& owed) {
    // A file that fails again keeps its entry for the next Write that succeeds.
    std::string ignored;
    return TryWrite(owed.first, owed.second, ignored);
  });
}

bool SaveFileStore::TryWrite(const std::string& path, const std::string& bytes,
                             std::string& error) {
  const std::filesystem::path file(path);
  // The file is not attempted when its folder cannot be made, so error describes the first step
  // that failed.
  return engine::DataFolder::CreateDirectories(file.parent_path(), error) &&
         engine::DataFolder::WriteAll(file, bytes, error);
}

std::vector<std::pair<std::string, std::string>>& SaveFileStore::Unsaved() {
  static std::vector<std::pair<std::string, std::string>> unsaved;
  return unsaved;
}

std::string SaveFileStore::UnsavedFolder() {
  const auto& unsaved = Unsaved();
  return unsaved.empty() ? std::string()
                         : std::filesystem::path(unsaved.front().first).parent_path().string();
}

void SaveFileStore::ResetForTests() {
  Unsaved().clear();
  _failedFolder.clear();
}

std::optional<std::string> SaveFileStore::Read(const std::string& path, std::string& fault) {
  std::error_code ignored;
  // A missing folder or file returns with fault untouched, which Load takes as no record rather
  // than a damaged one. The error_code overloads keep these checks from throwing.
  if (!std::filesystem::is_directory(std::filesystem::path(path).parent_path(), ignored) ||
      !std::filesystem::exists(path, ignored)) {
    return std::nullopt;
  }
  return engine::DataFolder::ReadAll(path, &fault);
}

std::string SaveFileStore::KeptPath(const std::string& path) {
  std::string kept = path + ".bad";
  std::error_code ignored;
  // The loop ends at i = 5 without testing ".bad.4", so a sixth damaged file replaces the fifth.
  for (int i = 1; i < kKeptFiles && std::filesystem::exists(kept, ignored); ++i) {
    kept = path + ".bad." + std::to_string(i);
  }
  return kept;
}

void SaveFileStore::SetAside(const std::string& path, std::string_view reason) {
  const std::string kept = KeptPath(path);
  // Once renamed, the path is empty: the next Load finds no file and a later Write cannot
  // overwrite the old one. If the rename fails, the file stays at its path.
  if (std::rename(path.c_str(), kept.c_str()) == 0) {
    engine::Log::Warning("Save file " + path + " cannot be loaded (" + std::string(reason) +
                         "); kept it as " + kept + " and started from the defaults");
  } else {
    engine::Log::Error("Save file " + path + " cannot be loaded (" + std::string(reason) +
                       ") nor kept as " + kept + ": " + std::strerror(errno) +
                       "; started from the defaults");
  }
}

bool SaveFileStore::KeepCopy(const std::string& path, std::string_view bytes,
                             std::string_view reason) {
  // Copies the bytes instead of renaming, so the original stays in place until Load saves the
  // mended record; on false, Load skips that save.
  const std::string kept = KeptPath(path);
  std::string error;
  if (engine::DataFolder::WriteAll(kept, bytes, error)) {
    engine::Log::Warning("Save file " + path + ": " + std::string(reason) +
                         "; took the default for it and kept the file as it was as " + kept);
    return true;
  }
  engine::Log::Error("Save file " + path + ": " + std::string(reason) +
                     "; took the default for it but could not keep the file as it was: " + error);
  return false;
}

std::string SaveFileStore::EncodeAscii(std::string_view utf8) {
  std::string ascii;
  ascii.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      ascii += static_cast<char>(lead);
      ++i;
      continue;
    }
    // One mark per sequence: 0xC3 0xA9 gives a single "?", while 0xE2 followed by a plain letter
    // gives "?" and keeps the letter.
    ascii += '?';
    // Skip the rest of the sequence, but never more than its continuation bytes.
    const size_t end = std::min(utf8.size(), i + SequenceLength(lead));
    ++i;
    while (i < end && IsContinuation(static_cast<unsigned char>(utf8[i]))) {
      ++i;
    }
  }
  return ascii;
}

// Works byte by byte, so the length is kept and a two-byte character becomes two marks where
// EncodeAscii gives one.
std::string SaveFileStore::DecodeAscii(std::string_view bytes) {
  std::string text(bytes);
  for (char& c : text) {
    if (static_cast<unsigned char>(c) > 127) {
      c = '?';
    }
  }
  return text;
}

}  // namespace zor::persistence
