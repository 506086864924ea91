/*
 * Makes a component from its registered name and stamps that name on it; an unregistered name
 * gives null.
 */
#include "engine/content/ComponentRegistry.h"

namespace engine {

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
  const auto it = _factories.find(name);
  if (it == _factories.end()) return nullptr;
  std::unique_ptr<Component> component = it->second();
  component->_typeName = it->first;
  return component;
}

}  // namespace engine
