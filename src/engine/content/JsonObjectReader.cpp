/*
 * Checks the fields of a JSON object as they are read and turns a fault into a ContentError with
 * file and path. The typed getters go through Field, which records the key in _read; Finish
 * compares that record with the keys present, so it has to run after the last read. Object and
 * Element return readers with a record of their own, so each nested reader needs its own Finish.
 */
#include "engine/content/JsonObjectReader.h"

#include <optional>
#include <sstream>

#include "engine/content/ContentError.h"
#include "engine/content/JsonFile.h"

namespace engine {

nlohmann::json JsonObjectReader::ParseFile(const std::filesystem::path& file,
                                           const std::string& source) {
  std::string error;
  std::optional<nlohmann::json> json = ReadJsonFile(file, error);
  if (!json) throw ContentError(source + ": " + error);
  // Moves the tree out of the optional; returning *json would copy it.
  return std::move(*json);
}

JsonObjectReader::JsonObjectReader(const nlohmann::json& object, std::string file, std::string path)
    : _object(object), _file(std::move(file)), _path(std::move(path)) {
  // The parameters were moved from above, so the message is built from the members.
  if (!_object.is_object()) {
    throw ContentError(_file + ": " + (_path.empty() ? "the file" : _path) + ": must be an object");
  }
}

bool JsonObjectReader::Has(std::string_view key) const { return _object.contains(key); }

std::string JsonObjectReader::PathOf(std::string_view key) const {
  return _path.empty() ? std::string(key) : _path + "." + std::string(key);
}

void JsonObjectReader::Fail(std::string_view key, std::string_view fault) const {
  throw ContentError(_file + ": " + PathOf(key) + ": " + std::string(fault));
}

const nlohmann::json& JsonObjectReader::Field(std::string_view key) const {
  const auto found = _object.find(key);
  if (found == _object.end()) Fail(key, "missing");
  // Recorded only once found. An absent optional field needs no record, as Finish walks just the
  // keys present.
  _read.emplace(key);
  return *found;
}

float JsonObjectReader::Number(std::string_view key) const {
  const nlohmann::json& value = Field(key);
  if (!value.is_number()) Fail(key, "must be a number");
  return value.get<float>();
}

float JsonObjectReader::Number(std::string_view key, float fallback) const {
  return Has(key) ? Number(key) : fallback;
}

float JsonObjectReader::NumberIn(std::string_view key, float low, float high) const {
  const float value = Number(key);
  // Written as a negation so that a NaN, which fails both comparisons, is refused too. Both bounds
  // are allowed: 1.5 in [0, 1] fails with "1.5 is outside [0, 1]".
  if (!(value >= low && value <= high)) {
    std::ostringstream fault;
    fault << value << " is outside [" << low << ", " << high << "]";
    Fail(key, fault.str());
  }
  return value;
}

float JsonObjectReader::NumberIn(std::string_view key, float low, float high,
                                 float fallback) const {
  return Has(key) ? NumberIn(key, low, high) : fallback;
}

std::string JsonObjectReader::String(std::string_view key) const {
  const nlohmann::json& value = Field(key);
  if (!value.is_string()) Fail(key, "must be a string");
  return value.get<std::string>();
}

std::string JsonObjectReader::String(std::string_view key, std::string_view fallback) const {
  return Has(key) ? String(key) : std::string(fallback);
}

bool JsonObjectReader::Bool(std::string_view key, bool fallback) const {
  if (!Has(key)) return fallback;
  const nlohmann::json& value = Field(key);
  if (!value.is_boolean()) Fail(key, "must be true or false");
  return value.get<bool>();
}

const nlohmann::json& JsonObjectReader::Array(std::string_view key) const {
  const nlohmann::json& value = Field(key);
  if (!value.is_array() || value.empty()) Fail(key, "must be a non-empty array");
  return value;
}

JsonObjectReader JsonObjectReader::Object(std::string_view key) const {
  return JsonObjectReader(Field(key), _file, PathOf(key));
}

JsonObjectReader JsonObjectReader::Element(std::string_view key, size_t index) const {
  // The index must be below the array's size: at() throws the library's own exception, not a
  // ContentError. Under the path "tracks[0]", key "notes" and index 3 give "tracks[0].notes[3]".
  return JsonObjectReader(Array(key).at(index), _file,
                          PathOf(key) + "[" + std::to_string(index) + "]");
}

void JsonObjectReader::Finish() const {
  for (const auto& [key, value] : _object.items()) {
    if (!_read.contains(key)) Fail(key, "unknown field");
  }
}

}  // namespace engine
