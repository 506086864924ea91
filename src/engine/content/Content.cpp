/*
 * Reads a folder of JSON files into templates and records, then answers lookups by name or by type
 * and id. Load works in passes: it first turns each file into a template or a record without
 * fields, then fills the records' fields, then validates them, and last builds each template in a
 * scratch scene. Names are collected before the first field is read, so a reference can be
 * resolved on the spot. A fault in one file is added to `errors` and the other files are still
 * read.
 */
#include "engine/content/Content.h"

#include <algorithm>
#include <optional>

#include "engine/content/JsonFieldReader.h"
#include "engine/content/JsonFile.h"
#include "engine/content/TemplateBuilder.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> JsonFiles(const fs::path& folder,
                                const std::vector<std::string>& skipFolders) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    // Compares the bare folder name at any depth, so "audio" also skips units/audio.
    if (it->is_directory() && std::find(skipFolders.begin(), skipFolders.end(),
                                        it->path().filename().string()) != skipFolders.end()) {
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
  }
  // Directory iteration has no fixed order. Sorting decides which of two duplicates counts as the
  // first and keeps the faults in the same order on each run.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

bool Content::Load(const fs::path& folder, ContentErrors& errors,
                   const std::vector<std::string>& skipFolders) {
  _folder = folder;
  if (!fs::is_directory(folder)) {
    errors.Error(folder.string(), "", "no such content folder");
    return false;
  }

  std::vector<LoadedRecord> loaded;
  for (const fs::path& file : JsonFiles(folder, skipFolders)) {
    const std::string shown = Shown(file);
    std::string fault;
    std::optional<nlohmann::json> read = ReadJsonFile(file, fault);
    if (!read) {
      errors.Error(shown, "", fault);
      continue;
    }
    nlohmann::json json = std::move(*read);
    const std::string stem = file.stem().string();
    if (json.is_object() && json.contains("object")) {
      if (_templates.contains(stem)) {
        errors.Error(shown, "",
                     "a second template named \"" + stem + "\" (first in " +
                         _templates.find(stem)->second.file + ")");
        continue;
      }
      // The template is still stored after this fault, so references to it don't add "unknown
      // template" faults of their own.
      if (json.size() != 1) errors.Error(shown, "", "a template file holds only \"object\"");
      _templates.emplace(stem, Template{stem, shown, json["object"]});
    } else if (json.is_object() && json.contains("record") && json["record"].is_string()) {
      const std::string type = json["record"].get<std::string>();
      const auto factory = _recordFactories.find(type);
      if (factory == _recordFactories.end()) {
        errors.Error(shown, "record", "unknown record type \"" + type + "\"");
        continue;
      }
      std::string id = stem;
      if (const auto it = json.find("id"); it != json.end()) {
        if (it->is_string()) {
          id = it->get<std::string>();
        } else {
          // The file name stays as the id, so the record can still be found.
          errors.Error(shown, "id", "expected a text");
        }
      }
      auto& ofType = _records[type];
      if (ofType.contains(id)) {
        errors.Error(shown, "id",
                     "a second " + type + " with id \"" + id + "\" (first in " +
                         _recordFiles[ofType[id].get()] + ")");
        continue;
      }
      std::shared_ptr<Record> record = factory->second();
      record->SetId(id);
      ofType.emplace(id, record);
      // The record's address can serve as the key because `_records` shares ownership and keeps it
      // alive.
      _recordFiles[record.get()] = shown;
      loaded.push_back({record, shown, std::move(json)});
    } else {
      errors.Error(shown, "",
                   "neither a record ({\"record\": TYPE, ...}) nor a template ({\"object\": ...})");
    }
  }

  // Fields last, so records can refer to any other record regardless of file order.
  for (LoadedRecord& entry : loaded) {
    JsonFieldReader reader(entry.json, entry.file, "", this, errors, nullptr);
    entry.record->Describe(reader);
    reader.ReportUnknownKeys({"record", "id"});
  }
  // A separate loop, so that Validate can look at other records with their fields already filled.
  for (LoadedRecord& entry : loaded) {
    JsonFieldReader reader(entry.json, entry.file, "", this, errors, nullptr);
    entry.record->Validate(reader);
  }

  Scene scratch;
  scratch.Context().content = this;
  for (const auto& [name, objectTemplate] : _templates) {
    TemplateBuilder builder(scratch, *this, errors);
    builder.Build(objectTemplate, nullptr, false);
  }
  // Warnings don't fail the load, but errors already in the list before the call do.
  return !errors.HasErrors();
}

// A folder given with a trailing slash has an empty filename, so its parent path supplies the
// name: "data/content/" and "data/content/units/archer.json" give "content/units/archer.json".
std::string Content::Shown(const fs::path& file) const {
  const std::string root = _folder.filename().empty() ? _folder.parent_path().filename().string()
                                                      : _folder.filename().string();
  return (fs::path(root) / fs::relative(file, _folder)).generic_string();
}

void Content::Add(std::string_view recordType, const std::shared_ptr<Record>& record) {
  _records[std::string(recordType)].emplace(record->Id(), record);
}

// Returns the stored template, which is the earlier one when the name was already known. Map nodes
// don't move, so the reference stays valid as more templates are added.
const Template& Content::Add(Template objectTemplate) {
  const std::string name = objectTemplate.name;
  return _templates.emplace(name, std::move(objectTemplate)).first->second;
}

const Template* Content::FindTemplate(std::string_view name) const {
  const auto it = _templates.find(name);
  return it == _templates.end() ? nullptr : &it->second;
}

std::shared_ptr<Record> Content::FindRecord(std::string_view type, std::string_view id) const {
  const auto ofType = _records.find(type);
  if (ofType == _records.end()) return nullptr;
  const auto it = ofType->second.find(id);
  return it == ofType->second.end() ? nullptr : it->second;
}

// Records added in code have no entry here and give an empty text.
std::string Content::FileOf(const Record& record) const {
  const auto it = _recordFiles.find(&record);
  return it == _recordFiles.end() ? std::string() : it->second;
}

}  // namespace engine
