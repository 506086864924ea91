#pragma once

#include <string_view>

namespace zor::core {

// Identifies a type exactly (not its bases or derived types) without run-time type information.
using TypeKey = const void*;

namespace detail {
template <class T>
struct TypeTag {
  static constexpr char tag = 0;
};
}  // namespace detail

template <class T>
constexpr TypeKey TypeId() {
  return &detail::TypeTag<T>::tag;
}

// The unqualified name of T as the compiler spells it, e.g. "Camera" for engine::Camera.
template <class T>
constexpr std::string_view TypeName() {
  std::string_view name = __PRETTY_FUNCTION__;
  const std::string_view marker = "T = ";
  name.remove_prefix(name.find(marker) + marker.size());
  name = name.substr(0, name.find_first_of(";]"));
  // Drop the namespaces, but not those inside template arguments.
  size_t start = 0;
  int depth = 0;
  for (size_t i = 0; i + 1 < name.size(); ++i) {
    if (name[i] == '<') {
      ++depth;
    } else if (name[i] == '>') {
      --depth;
    } else if (depth == 0 && name[i] == ':' && name[i + 1] == ':') {
      start = i + 2;
    }
  }
  return name.substr(start);
}

}  // namespace zor::core
