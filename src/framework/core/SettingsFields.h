#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/core/TypeKey.h"

namespace zor::core {

// The fields of a settings record in declaration order, each with its exact declared type.
// A field that refers to another record (a pointer or owning pointer) hands out that record;
// a plain value field hands out its own address.
class SettingsFields {
 public:
  struct Entry {
    std::string name;
    TypeKey type;
    const void* field;
    void* (*read)(const void* field);  // the field's current value, read when injected

    void* Value() const { return read(field); }
  };

  template <class T>
  void Field(std::string_view name, T* const& record) {
    Add<std::remove_cv_t<T>>(name, &record, [](const void* field) -> void* {
      return const_cast<std::remove_cv_t<T>*>(*static_cast<T* const*>(field));
    });
  }

  template <class T>
  void Field(std::string_view name, const std::unique_ptr<T>& record) {
    Add<std::remove_cv_t<T>>(name, &record, [](const void* field) -> void* {
      return const_cast<std::remove_cv_t<T>*>(static_cast<const std::unique_ptr<T>*>(field)->get());
    });
  }

  template <class T>
  void Field(std::string_view name, const std::shared_ptr<T>& record) {
    Add<std::remove_cv_t<T>>(name, &record, [](const void* field) -> void* {
      return const_cast<std::remove_cv_t<T>*>(static_cast<const std::shared_ptr<T>*>(field)->get());
    });
  }

  template <class T>
  void Field(std::string_view name, const T& value) {
    Add<T>(name, &value, [](const void* field) -> void* { return const_cast<void*>(field); });
  }

  const std::vector<Entry>& Entries() const { return _entries; }

 private:
  template <class Declared>
  void Add(std::string_view name, const void* field, void* (*read)(const void*)) {
    _entries.push_back({std::string(name), TypeId<Declared>(), field, read});
  }

  std::vector<Entry> _entries;
};

}  // namespace zor::core
