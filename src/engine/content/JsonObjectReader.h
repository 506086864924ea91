#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// Reads the fields of one JSON object of a content file and throws a ContentError naming the
// file, the JSON path and the fault. Finish() rejects fields that were never read, so a
// misspelt field is a fault instead of a silent default. The object must outlive the reader.
class JsonObjectReader {
 public:
  // Reads and parses a whole file (see ReadJsonFile); a missing file or broken JSON is a
  // ContentError naming `source`.
  static nlohmann::json ParseFile(const std::filesystem::path& file, const std::string& source);

  JsonObjectReader(const nlohmann::json& object, std::string file, std::string path = "");

  bool Has(std::string_view key) const;
  float Number(std::string_view key) const;
  float Number(std::string_view key, float fallback) const;
  // Number in [low, high].
  float NumberIn(std::string_view key, float low, float high) const;
  float NumberIn(std::string_view key, float low, float high, float fallback) const;
  std::string String(std::string_view key) const;
  std::string String(std::string_view key, std::string_view fallback) const;
  bool Bool(std::string_view key, bool fallback) const;
  // A non-empty array.
  const nlohmann::json& Array(std::string_view key) const;
  JsonObjectReader Object(std::string_view key) const;
  // The reader of element `index` of an array field (the element must be an object).
  JsonObjectReader Element(std::string_view key, size_t index) const;

  // The JSON path of a field, as used in messages: "tracks[0].notes[3].pitch".
  std::string PathOf(std::string_view key) const;
  [[noreturn]] void Fail(std::string_view key, std::string_view fault) const;
  void Finish() const;

 private:
  const nlohmann::json& Field(std::string_view key) const;

  const nlohmann::json& _object;
  std::string _file;
  std::string _path;
  mutable std::set<std::string, std::less<>> _read;
};

}  // namespace engine
