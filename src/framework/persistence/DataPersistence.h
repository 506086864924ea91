#pragma once

#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/JsonFile.h"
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

  // Never throws; a failure is logged and the record in memory is unchanged. While a record
  // is being read, the saves its setters ask for are dropped: Load writes it once, whole.
  static void Save(const T& data, std::string_view folder, std::string_view file) {
    if (_reading) {
      return;
    }
    SaveFileStore::Write(GetFilePath(folder, file),
                         Members().Write(data).dump(
                             2, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
  }

  // The stored record, or nothing when there is no file, it is empty or holds null. A file
  // that is no record at all (not a regular file, too large, broken JSON, nested too deep, not
  // an object) also gives nothing and is moved aside. A key of the wrong type keeps its
  // default while the other keys load, and the file is kept aside as it was. A record that
  // differs from its file after reading (a key of the wrong type, a value its setter mended)
  // is written back once, whole.
  static std::optional<T> Load(std::string_view folder, std::string_view file) {
    const std::string path = GetFilePath(folder, file);
    std::string fault;
    const std::optional<std::string> bytes = SaveFileStore::Read(path, fault);
    if (!bytes) {
      if (!fault.empty()) SaveFileStore::SetAside(path, fault);
      return std::nullopt;
    }
    const std::string text = SaveFileStore::DecodeAscii(*bytes);
    if (IsBlank(text)) {
      return std::nullopt;
    }
    if (engine::NestsTooDeep(text)) {
      SaveFileStore::SetAside(
          path, "nests deeper than " + std::to_string(engine::kMaxJsonDepth) + " levels");
      return std::nullopt;
    }
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded()) {
      SaveFileStore::SetAside(path, "not valid JSON");
      return std::nullopt;
    }
    if (json.is_null()) {
      return std::nullopt;
    }
    if (!json.is_object()) {
      SaveFileStore::SetAside(path, "not a JSON object");
      return std::nullopt;
    }
    T record;
    std::vector<std::string> faults;
    {
      _reading = true;
      struct Done {
        ~Done() { _reading = false; }
      } done;
      faults = Members().Read(json, record);
    }
    if (!faults.empty()) {
      std::string reason = faults.front();
      for (std::size_t i = 1; i < faults.size(); ++i) {
        reason += ", " + faults[i];
      }
      if (!SaveFileStore::KeepCopy(path, *bytes, reason)) {
        return record;  // the file stays as it was rather than lose the only copy
      }
    }
    if (!faults.empty() || Differs(json, Members().Write(record))) {
      Save(record, folder, file);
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

  // Static: the record's setters save through the static Save and cannot be told they are
  // being read; one flag per record type, set only inside Load.
  static inline bool _reading = false;

  // Whether a key of the file reads back as another value.
  static bool Differs(const nlohmann::ordered_json& file, const nlohmann::ordered_json& record) {
    for (const auto& [key, value] : record.items()) {
      const auto stored = file.find(key);
      if (stored != file.end() && *stored != value) {
        return true;
      }
    }
    return false;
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
