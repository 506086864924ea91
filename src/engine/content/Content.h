#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentErrors.h"
#include "engine/content/Record.h"
#include "engine/content/Template.h"

namespace engine {

// All authored data of a run: the registered component and record types, the object
// templates and the records. Loaded once at start; read-only afterwards.
//
// Every .json file under the content folder is one of:
//   {"record": "UnitModel", "id": "warrior" (optional, default: file name), ...fields}
//   {"object": {...}}  an object template, named by its file name (see Template.h)
// except the folders named in `Load`'s `skipFolders` (pictures, sounds ...) and app.json.
class Content {
 public:
  ComponentRegistry& Components() { return _components; }
  [[nodiscard]] const ComponentRegistry& Components() const { return _components; }

  template <class R>
  void RegisterRecord() {
    _recordFactories[std::string(R::kRecordType)] = [] { return std::make_shared<R>(); };
  }

  // Reads the folder; returns false when an error was found (all of them are in `errors`).
  // Templates are also built once in a scratch scene, so wrong references show up now.
  bool Load(const std::filesystem::path& folder, ContentErrors& errors,
            const std::vector<std::string>& skipFolders = {"sprites", "audio"});

  // Content made in code instead of read from files (tests): from now on the record is found
  // by its type and id, the template by its name. A name already known keeps its first entry.
  void Add(std::string_view recordType, const std::shared_ptr<Record>& record);
  const Template& Add(Template objectTemplate);

  [[nodiscard]] const Template* FindTemplate(std::string_view name) const;
  // Every object template by name.
  [[nodiscard]] const std::map<std::string, Template, std::less<>>& Templates() const {
    return _templates;
  }
  // Every template's name, in name order.
  [[nodiscard]] std::vector<std::string> TemplateNames() const {
    std::vector<std::string> names;
    for (const auto& [name, objectTemplate] : _templates) names.push_back(name);
    return names;
  }
  [[nodiscard]] std::shared_ptr<Record> FindRecord(std::string_view type,
                                                   std::string_view id) const;
  template <class R>
  [[nodiscard]] std::shared_ptr<R> Find(std::string_view id) const {
    return std::dynamic_pointer_cast<R>(FindRecord(R::kRecordType, id));
  }
  // Every record of a type, in file-name order.
  template <class R>
  [[nodiscard]] std::vector<std::shared_ptr<R>> All() const {
    std::vector<std::shared_ptr<R>> out;
    const auto it = _records.find(std::string(R::kRecordType));
    if (it == _records.end()) return out;
    for (const auto& [id, record] : it->second) out.push_back(std::dynamic_pointer_cast<R>(record));
    return out;
  }
  // Where a record was read from, for messages.
  [[nodiscard]] std::string FileOf(const Record& record) const;
  [[nodiscard]] const std::filesystem::path& Folder() const { return _folder; }
  // A file under Folder() as messages name it: "content/audio/click.json".
  [[nodiscard]] std::string Shown(const std::filesystem::path& file) const;

 private:
  struct LoadedRecord {
    std::shared_ptr<Record> record;
    std::string file;
    nlohmann::json json;
  };

  ComponentRegistry _components;
  std::map<std::string, std::function<std::shared_ptr<Record>()>, std::less<>> _recordFactories;
  std::map<std::string, Template, std::less<>> _templates;
  std::map<std::string, std::map<std::string, std::shared_ptr<Record>, std::less<>>, std::less<>>
      _records;
  std::map<const Record*, std::string> _recordFiles;
  std::filesystem::path _folder;
};

}  // namespace engine
