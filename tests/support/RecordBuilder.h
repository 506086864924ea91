#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/content/Content.h"
#include "engine/content/ContentErrors.h"
#include "engine/content/JsonFieldReader.h"
#include "engine/content/Template.h"
#include "engine/scene/Fields.h"

// How tests and benchmarks make content records in code: a record's fields come from a JSON
// object through its own Describe, as the loader reads a record file, and names in it
// (another record's id, a template's name) resolve against the builder's content. A record
// built with an id joins that content, so records built later can refer to it. A field that
// cannot be read throws with the loader's message; the record's own bounds (Validate) are not
// checked, so a test may build one the loader would refuse.
class RecordBuilder {
 public:
  // Resolves against content of its own, empty until records and templates are added.
  RecordBuilder() : _content(&_own) {}
  // Resolves against, and adds to, content already loaded (a fixture's).
  explicit RecordBuilder(engine::Content& content) : _content(&content) {}
  RecordBuilder(const RecordBuilder&) = delete;
  RecordBuilder& operator=(const RecordBuilder&) = delete;

  template <class R>
  std::shared_ptr<R> Build(const nlohmann::json& fields, const std::string& id = {}) {
    auto record = std::make_shared<R>();
    record->SetId(id);
    Fill(*record, fields);
    if (!id.empty()) _content->Add(R::kRecordType, record);
    return record;
  }

  // Reads `fields` into a record that already exists; fields the JSON leaves out keep their value.
  template <class R>
  void Fill(R& record, const nlohmann::json& fields) {
    engine::ContentErrors errors;
    // The record's content id, which a record type may hide behind an Id() of its own.
    const std::string& id = static_cast<const engine::Record&>(record).Id();
    engine::JsonFieldReader reader(fields, std::string(R::kRecordType) + " " + id, "", _content,
                                   errors, nullptr);
    record.Describe(reader);
    reader.ReportUnknownKeys({});
    if (errors.HasErrors()) throw std::invalid_argument(errors.Format());
  }

  // An object template made from a template file's "object" node, known by `name`.
  engine::TemplateRef Template(const std::string& name, nlohmann::json root) {
    const engine::Template& added = _content->Add({name, "test " + name, std::move(root)});
    return {name, &added};
  }

 private:
  engine::Content _own;
  engine::Content* _content;
};
