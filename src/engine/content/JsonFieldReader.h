#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/ContentErrors.h"
#include "engine/scene/Fields.h"

namespace engine {

class Content;

// Fills authored fields from one JSON object, recording every fault (wrong type, unknown
// name, unknown key) with its JSON path. Object references are handed to `deferObject`
// because the objects they name may not exist yet.
class JsonFieldReader final : public Fields {
 public:
  struct DeferredObject {
    std::string path;       // relative path authored in the field
    std::string faultPath;  // JSON path of the field, for messages
    std::function<bool(GameObject*)> bind;
  };

  JsonFieldReader(const nlohmann::json& object, std::string file, std::string basePath,
                  const Content* content, ContentErrors& errors,
                  std::vector<DeferredObject>* deferObjects);

  // Reports the keys of the object that no field read; `reserved` keys are allowed.
  void ReportUnknownKeys(const std::vector<std::string>& reserved);

  void Field(std::string_view name, bool& value) override;
  void Field(std::string_view name, int& value) override;
  void Field(std::string_view name, float& value) override;
  void Field(std::string_view name, double& value) override;
  void Field(std::string_view name, std::string& value) override;
  void Field(std::string_view name, glm::vec2& value) override;
  void Field(std::string_view name, glm::vec3& value) override;
  void Field(std::string_view name, glm::vec4& value) override;
  void Field(std::string_view name, glm::quat& value) override;
  void Field(std::string_view name, TemplateRef& value) override;
  using Fields::Field;

  void Fault(std::string_view field, std::string_view rule) override;

 protected:
  void EnumField(std::string_view name, int& value,
                 const std::vector<std::string_view>& names) override;
  void ObjectField(std::string_view name, const std::function<bool(GameObject*)>& bind) override;
  void RecordField(std::string_view name, std::string_view recordType,
                   const std::function<bool(const std::shared_ptr<Record>&)>& bind) override;
  bool BeginObject(std::string_view name) override;
  void EndObject() override;
  int BeginList(std::string_view name, int currentCount) override;
  void BeginItem(int index) override;
  void EndItem() override;
  void EndList() override;

 private:
  struct Level {
    const nlohmann::json* node;
    std::string path;
    std::vector<std::string> visited;
  };

  // The value named `name` in the current object (or the current list item when `name` is
  // empty); nullptr when absent.
  const nlohmann::json* Value(std::string_view name);
  [[nodiscard]] std::string PathOf(std::string_view name) const;
  void Error(std::string_view name, const std::string& rule);
  bool ReadNumbers(std::string_view name, float* out, int count);

  std::string _file;
  const Content* _content;
  ContentErrors& _errors;
  std::vector<DeferredObject>* _deferObjects;
  std::vector<Level> _levels;
};

}  // namespace engine
