#pragma once

#include <deque>
#include <string>
#include <vector>

#include "framework/console/ConsoleCommand.h"

namespace zor::console {

// The marked static members of one code unit (the console's own, the game's): its types in
// declaration order, each with its marked static methods and then its marked static
// properties in declaration order. Each type fills its entry in at start.
class ConsoleAssembly {
 public:
  class Type {
   public:
    explicit Type(std::string name) : _name(std::move(name)) {}

    template <class... Args>
    Type& StaticMethod(ConsoleCommandAttribute mark, void (*method)(Args...)) {
      _methods.push_back({std::move(mark), BindConsoleMethod<Args...>(method)});
      return *this;
    }

    template <class T>
    Type& StaticProperty(ConsoleCommandAttribute mark, T (*get)(), void (*set)(T)) {
      _properties.push_back(
          {std::move(mark), [get] { return ConsoleTextConversion::ToText<T>(get()); },
           [set](const std::string& word) { set(ConsoleTextConversion::FromText<T>(word)); }});
      return *this;
    }

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const std::vector<ConsoleMethod>& StaticMethods() const { return _methods; }
    [[nodiscard]] const std::vector<ConsoleProperty>& StaticProperties() const {
      return _properties;
    }

   private:
    std::string _name;
    std::vector<ConsoleMethod> _methods;
    std::vector<ConsoleProperty> _properties;
  };

  Type& AddType(std::string name) { return _types.emplace_back(std::move(name)); }
  [[nodiscard]] const std::deque<Type>& Types() const { return _types; }

 private:
  std::deque<Type> _types;  // stable references while types are added
};

}  // namespace zor::console
