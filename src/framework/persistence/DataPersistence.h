#pragma once

#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "framework/persistence/SaveFileStore.h"
#include "framework/persistence/SaveMembers.h"

namespace zor::persistence {

// Writes records of type T as indented JSON files and reads them back. T is default
// constructible (its defaults are what a missing member keeps) and lists its members with
// static void DeclareMembers(SaveMembers<T>&).
template <class T>
class DataPersistence {
 public:
  static std::string GetFilePath(std::string_view folderName, std::string_view fileName) {
    return SaveFileStore::FilePath(folderName, fileName);
  }

  // Never throws; a failure is logged and the record in memory is unchanged.
  static void Save(const T& data, std::string_view folder, std::string_view file) {
    SaveFileStore::Write(GetFilePath(folder, file),
                         Members().Write(data).dump(
                             2, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
  }

  // The stored record, or nothing when there is no readable file, it is empty or holds null.
  // A file that is not a record (broken JSON, a value of the wrong type) also gives nothing,
  // and is kept beside as "<file>.bad".
  static std::optional<T> Load(std::string_view folder, std::string_view file) {
    const std::string path = GetFilePath(folder, file);
    const std::optional<std::string> text = SaveFileStore::Read(path);
    if (!text || IsBlank(*text)) {
      return std::nullopt;
    }
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
      SaveFileStore::KeepDamaged(path, "not valid JSON");
      return std::nullopt;
    }
    if (json.is_null()) {
      return std::nullopt;
    }
    if (!json.is_object()) {
      SaveFileStore::KeepDamaged(path, "not a JSON object");
      return std::nullopt;
    }
    T record;
    if (std::optional<std::string> fault = Members().Read(json, record)) {
      SaveFileStore::KeepDamaged(path, *fault);
      return std::nullopt;
    }
    return record;
  }

 private:
  static const SaveMembers<T>& Members() {
    static const SaveMembers<T> members = [] {
      SaveMembers<T> declared;
      T::DeclareMembers(declared);
      return declared;
    }();
    return members;
  }

  static bool IsBlank(const std::string& text) {
    for (const char c : text) {
      if (!std::isspace(static_cast<unsigned char>(c))) {
        return false;
      }
    }
    return true;
  }
};

}  // namespace zor::persistence
