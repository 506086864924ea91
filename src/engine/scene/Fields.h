#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class GameObject;
class Component;
class Record;
struct Template;

// An authored colour, 0..1 per channel.
using Color = glm::vec4;

// A field that names an object template ("_unitTemplate": "PFB_Unit").
struct TemplateRef {
  std::string name;
  const Template* target = nullptr;
  explicit operator bool() const { return target != nullptr; }
};

// One table per authored type lists its fields once; the same table serves loading, checking
// and tools. Implementations walk JSON, collect faults or print the fields.
class Fields {
 public:
  virtual ~Fields() = default;

  virtual void Field(std::string_view name, bool& value) = 0;
  virtual void Field(std::string_view name, int& value) = 0;
  virtual void Field(std::string_view name, float& value) = 0;
  virtual void Field(std::string_view name, double& value) = 0;
  virtual void Field(std::string_view name, std::string& value) = 0;
  virtual void Field(std::string_view name, glm::vec2& value) = 0;
  virtual void Field(std::string_view name, glm::vec3& value) = 0;
  virtual void Field(std::string_view name, glm::vec4& value) = 0;
  // Authored as Euler degrees (z, then x, then y).
  virtual void Field(std::string_view name, glm::quat& value) = 0;
  virtual void Field(std::string_view name, TemplateRef& value) = 0;

  // An enumeration authored by its member name; `names[i]` is the name of value i.
  template <class E>
  requires std::is_enum_v<E>
  void Field(std::string_view name, E& value, const std::vector<std::string_view>& names) {
    int raw = static_cast<int>(value);
    EnumField(name, raw, names);
    value = static_cast<E>(raw);
  }

  // A reference to another object (or one of its components) of the same template, authored
  // as a path relative to the object that holds the field.
  template <class T>
  void Field(std::string_view name, Ref<T>& value) {
    ObjectField(name, [&value](GameObject* object) { return Bind(value, object); });
  }

  // A shared authored record, authored by its id.
  template <class R>
  requires std::is_base_of_v<Record, R>
  void Field(std::string_view name, std::shared_ptr<R>& value) {
    RecordField(name, R::kRecordType, [&value](const std::shared_ptr<Record>& record) {
      value = std::dynamic_pointer_cast<R>(record);
      return value != nullptr || record == nullptr;
    });
  }

  // A nested struct with its own Describe.
  template <class S>
  requires requires(S s, Fields& f) { s.Describe(f); }
  void Field(std::string_view name, S& value) {
    if (BeginObject(name)) {
      value.Describe(*this);
      EndObject();
    }
  }

  template <class T>
  void Field(std::string_view name, std::vector<T>& values) {
    const int count = BeginList(name, static_cast<int>(values.size()));
    if (count < 0) return;
    values.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      BeginItem(i);
      Field({}, values[static_cast<std::size_t>(i)]);
      EndItem();
    }
    EndList();
  }

  // Whether this walk fills fields from data (true) or only reads them (printing, saving).
  [[nodiscard]] virtual bool IsReading() const { return true; }

  // Records a fault found by the type itself (a bound the loader cannot know).
  virtual void Fault(std::string_view field, std::string_view rule) = 0;

 protected:
  virtual void EnumField(std::string_view name, int& value,
                         const std::vector<std::string_view>& names) = 0;
  // `bind` returns false when the object has no component of the field's type.
  virtual void ObjectField(std::string_view name, const std::function<bool(GameObject*)>& bind) = 0;
  // `bind` returns false when the record has the wrong type.
  virtual void RecordField(std::string_view name, std::string_view recordType,
                           const std::function<bool(const std::shared_ptr<Record>&)>& bind) = 0;
  virtual bool BeginObject(std::string_view name) = 0;
  virtual void EndObject() = 0;
  // Returns the number of items to walk, or -1 when the list is absent.
  virtual int BeginList(std::string_view name, int currentCount) = 0;
  virtual void BeginItem(int index) = 0;
  virtual void EndItem() = 0;
  virtual void EndList() = 0;

 private:
  template <class T>
  static bool Bind(Ref<T>& ref, GameObject* object);
};

}  // namespace engine

#include "engine/scene/FieldsImpl.h"
