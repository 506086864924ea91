#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

// The component types templates may name. Each layer registers its own in one function
// (RegisterEngineComponents, RegisterGameComponents ...), called once at start.
class ComponentRegistry {
 public:
  template <class T>
  void Register(std::string name) {
    _factories[std::move(name)] = [] { return std::unique_ptr<Component>(new T()); };
  }

  // nullptr when the name is not registered.
  [[nodiscard]] std::unique_ptr<Component> Create(std::string_view name) const;
  [[nodiscard]] bool Has(std::string_view name) const {
    return _factories.contains(std::string(name));
  }

 private:
  std::map<std::string, std::function<std::unique_ptr<Component>()>, std::less<>> _factories;
};

}  // namespace engine
