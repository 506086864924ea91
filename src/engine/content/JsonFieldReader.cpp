/*
 * Walks a JSON value with a stack of levels, from which callers pull fields by name. Field calls
 * look in the top level; BeginObject, BeginList and BeginItem push a level and their End partners
 * pop it, so successful calls must pair up. Value marks each key it finds, and ReportUnknownKeys
 * reports the unmarked ones: EndObject does this for nested objects, while the root's caller must
 * ask for it. A missing key leaves the target as it was, and a wrong type adds a fault without
 * stopping the read.
 */
#include "engine/content/JsonFieldReader.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Content.h"
#include "engine/math/Rotation.h"

namespace engine {

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Takes six or eight hex digits after the '#', in either case; without the last pair alpha stays
// 1. `out` is written only when the whole text has parsed.
bool ParseHexColor(const std::string& text, glm::vec4& out) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  // Channel i has its two digits at 1 + 2i, so a length of 7 gives three channels and 9 gives
  // four.
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    int value = 0;
    for (std::size_t k = 0; k < 2; ++k) {
      const char c = text[1 + i * 2 + k];
      int digit;
      if (c >= '0' && c <= '9') {
        digit = c - '0';
      } else if (c >= 'a' && c <= 'f') {
        digit = c - 'a' + 10;
      } else if (c >= 'A' && c <= 'F') {
        digit = c - 'A' + 10;
      } else {
        return false;
      }
      // "80" becomes 8 * 16 + 0 = 128, which is stored as 128 / 255, about 0.502.
      value = value * 16 + digit;
    }
    channels[i] = static_cast<float>(value) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

}  // namespace

JsonFieldReader::JsonFieldReader(const nlohmann::json& object, std::string file,
                                 std::string basePath, const Content* content,
                                 ContentErrors& errors, std::vector<DeferredObject>* deferObjects)
    : _file(std::move(file)), _content(content), _errors(errors), _deferObjects(deferObjects) {
  // The level holds a pointer to the caller's JSON, so `object` must outlive the reader.
  _levels.push_back({&object, std::move(basePath), {}});
}

// An empty name stands for the level itself, as with a plain number in a list; otherwise base
// "stats" and name "armor" give "stats.armor".
std::string JsonFieldReader::PathOf(std::string_view name) const {
  const std::string& base = _levels.back().path;
  if (name.empty()) return base;
  return base.empty() ? std::string(name) : base + "." + std::string(name);
}

void JsonFieldReader::Error(std::string_view name, const std::string& rule) {
  _errors.Error(_file, PathOf(name), rule);
}

void JsonFieldReader::Fault(std::string_view field, std::string_view rule) {
  Error(field, std::string(rule));
}

const nlohmann::json* JsonFieldReader::Value(std::string_view name) {
  Level& level = _levels.back();
  if (name.empty()) return level.node;
  if (!level.node->is_object()) return nullptr;
  const auto it = level.node->find(name);
  if (it == level.node->end()) return nullptr;
  // Marked before the caller checks the type, so a field of the wrong type isn't reported as
  // unknown as well.
  level.visited.emplace_back(name);
  return &*it;
}

// Works on the top level, so it must run after that level's fields are read and before the level
// is popped.
void JsonFieldReader::ReportUnknownKeys(const std::vector<std::string>& reserved) {
  const Level& level = _levels.back();
  if (!level.node->is_object()) return;
  for (const auto& [key, value] : level.node->items()) {
    if (std::find(level.visited.begin(), level.visited.end(), key) != level.visited.end()) continue;
    if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) continue;
    _errors.Error(_file, PathOf(key), "unknown field");
  }
}

void JsonFieldReader::Field(std::string_view name, bool& value) {
  const nlohmann::json* v = Value(name);
  if (v == nullptr) return;
  if (!v->is_boolean()) return Error(name, "expected true or false");
  value = v->get<bool>();
}

void JsonFieldReader::Field(std::string_view name, int& value) {
  const nlohmann::json* v = Value(name);
  if (v == nullptr) return;
  // A number written as 3.0 is a float to the JSON library and is refused here.
  if (!v->is_number_integer()) return Error(name, "expected a whole number");
  value = v->get<int>();
}

void JsonFieldReader::Field(std::string_view name, float& value) {
  const nlohmann::json* v = Value(name);
  if (v == nullptr) return;
  if (!v->is_number()) return Error(name, "expected a number");
  value = v->get<float>();
}

void JsonFieldReader::Field(std::string_view name, double& value) {
  const nlohmann::json* v = Value(name);
  if (v == nullptr) return;
  if (!v->is_number()) return Error(name, "expected a number");
  value = v->get<double>();
}

void JsonFieldReader::Field(std::string_view name, std::string& value) {
  const nlohmann::json* v = Value(name);
  if (v == nullptr) return;
  // An authored null empties the text, whereas a missing key keeps the current one.
  if (v->is_null()) {
    value.clear();
    return;
  }
  if (!v->is_string()) return Error(name, "expected a text");
  value = v->get<std::string>();
}

// The list must have exactly `count` numbers. `out` may be partly filled when this returns false,
// so callers copy from it only on true.
bool JsonFieldReader::ReadNumbers(std::string_view name, float* out, int count) {
  const nlohmann::json* v = Value(name);
  if (v == nullptr) return false;
  if (!v->is_array() || static_cast<int>(v->size()) != count) {
    Error(name, "expected a list of " + std::to_string(count) + " numbers");
    return false;
  }
  for (int i = 0; i < count; ++i) {
    const nlohmann::json& item = (*v)[static_cast<std::size_t>(i)];
    if (!item.is_number()) {
      Error(name, "expected a list of " + std::to_string(count) + " numbers");
      return false;
    }
    out[i] = item.get<float>();
  }
  return true;
}

void JsonFieldReader::Field(std::string_view name, glm::vec2& value) {
  float n[2];
  if (ReadNumbers(name, n, 2)) value = {n[0], n[1]};
}

void JsonFieldReader::Field(std::string_view name, glm::vec3& value) {
  float n[3];
  if (ReadNumbers(name, n, 3)) value = {n[0], n[1], n[2]};
}

void JsonFieldReader::Field(std::string_view name, glm::vec4& value) {
  // The value may be a colour text or a list of four numbers. It is looked up here without being
  // marked, since ReadNumbers does its own lookup for the list form.
  const nlohmann::json* v = name.empty() ? _levels.back().node : nullptr;
  if (!name.empty() && _levels.back().node->is_object()) {
    const auto it = _levels.back().node->find(name);
    if (it != _levels.back().node->end()) v = &*it;
  }
  if (v != nullptr && v->is_string()) {
    Value(name);  // marks it read
    if (!ParseHexColor(v->get<std::string>(), value))
      Error(name, "expected a colour like \"#RRGGBB\"");
    return;
  }
  float n[4];
  if (ReadNumbers(name, n, 4)) value = {n[0], n[1], n[2], n[3]};
}

// Rotations are authored as three Euler angles; four quaternion numbers would fail the length
// check.
void JsonFieldReader::Field(std::string_view name, glm::quat& value) {
  float n[3];
  if (ReadNumbers(name, n, 3)) value = EulerRotation({n[0], n[1], n[2]});
}

void JsonFieldReader::Field(std::string_view name, TemplateRef& value) {
  const nlohmann::json* v = Value(name);
  if (v == nullptr) return;
  if (v->is_null()) {
    value = {};
    return;
  }
  if (!v->is_string()) return Error(name, "expected a template name");
  value.name = v->get<std::string>();
  // The target points into the content's own template map, so it is valid only while that Content
  // lives. Without a content every name counts as unknown.
  value.target = _content != nullptr ? _content->FindTemplate(value.name) : nullptr;
  if (value.target == nullptr) Error(name, "unknown template " + Quoted(value.name));
}

// The result is the position in `names`, so their order must match the enum's values: with names
// "A" and "B", the text "B" gives 1. Case matters.
void JsonFieldReader::EnumField(std::string_view name, int& value,
                                const std::vector<std::string_view>& names) {
  const nlohmann::json* v = Value(name);
  if (v == nullptr) return;
  if (v->is_string()) {
    const std::string text = v->get<std::string>();
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == text) {
        value = static_cast<int>(i);
        return;
      }
    }
  }
  // Reached by values that aren't texts too; dump() prints them as they stand in the JSON.
  std::string choices;
  for (const std::string_view n : names) choices += (choices.empty() ? "" : ", ") + std::string(n);
  Error(name, "unknown value " + v->dump() + " (one of " + choices + ")");
}

void JsonFieldReader::ObjectField(std::string_view name,
                                  const std::function<bool(GameObject*)>& bind) {
  const nlohmann::json* v = Value(name);
  if (v == nullptr) return;
  if (v->is_null()) {
    bind(nullptr);
    return;
  }
  if (!v->is_string()) return Error(name, "expected an object path");
  if (_deferObjects == nullptr) return Error(name, "only templates can refer to objects");
  // The path is worked out now because the level stack will have changed by the time the reference
  // is bound. `bind` runs later, so whatever it refers to must still exist then.
  _deferObjects->push_back({v->get<std::string>(), PathOf(name), bind});
}

// During Content::Load the record found may not have its own fields yet, so `bind` must not rely
// on them; such checks belong in Validate.
void JsonFieldReader::RecordField(std::string_view name, std::string_view recordType,
                                  const std::function<bool(const std::shared_ptr<Record>&)>& bind) {
  const nlohmann::json* v = Value(name);
  if (v == nullptr) return;
  if (v->is_null()) {
    bind(nullptr);
    return;
  }
  if (!v->is_string()) return Error(name, "expected the id of a " + std::string(recordType));
  const std::string id = v->get<std::string>();
  std::shared_ptr<Record> record =
      _content != nullptr ? _content->FindRecord(recordType, id) : nullptr;
  if (record == nullptr)
    return Error(name, "unknown " + std::string(recordType) + " " + Quoted(id));
  if (!bind(record)) Error(name, Quoted(id) + " is not a " + std::string(recordType));
}

// False means no level was pushed, so EndObject must follow only a true result.
bool JsonFieldReader::BeginObject(std::string_view name) {
  const nlohmann::json* v = Value(name);
  if (v == nullptr) return false;
  if (!v->is_object()) {
    Error(name, "expected an object");
    return false;
  }
  _levels.push_back({v, PathOf(name), {}});
  return true;
}

void JsonFieldReader::EndObject() {
  ReportUnknownKeys({});
  _levels.pop_back();
}

// -1 stands for a missing or mistyped list and pushes no level. 0 is an authored empty list, which
// still needs its EndList.
int JsonFieldReader::BeginList(std::string_view name, int currentCount) {
  (void)currentCount;
  const nlohmann::json* v = Value(name);
  if (v == nullptr) return -1;
  if (!v->is_array()) {
    Error(name, "expected a list");
    return -1;
  }
  _levels.push_back({v, PathOf(name), {}});
  return static_cast<int>(v->size());
}

// Needs the list's level on top and an index below its size, as this JSON lookup isn't
// range-checked. Item 2 of "tracks" gets the path "tracks[2]". push_back may move the levels, so
// `list` must not be used after it.
void JsonFieldReader::BeginItem(int index) {
  const Level& list = _levels.back();
  _levels.push_back({&(*list.node)[static_cast<std::size_t>(index)],
                     list.path + "[" + std::to_string(index) + "]",
                     {}});
}

// Pops without looking for unknown keys; an item opened through BeginObject with an empty name
// gets that check from EndObject.
void JsonFieldReader::EndItem() { _levels.pop_back(); }

void JsonFieldReader::EndList() { _levels.pop_back(); }

}  // namespace engine
