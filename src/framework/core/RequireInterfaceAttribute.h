#pragma once

#include "framework/core/TypeKey.h"

namespace zor::core {

// Marks an authored field as restricted to objects implementing an interface. Only the
// authoring tools read it; it changes nothing at run time.
class RequireInterfaceAttribute {
 public:
  explicit RequireInterfaceAttribute(TypeKey interfaceType) : _interfaceType(interfaceType) {}

  template <class TInterface>
  static RequireInterfaceAttribute For() {
    return RequireInterfaceAttribute(TypeId<TInterface>());
  }

  TypeKey InterfaceType() const { return _interfaceType; }

 private:
  TypeKey _interfaceType;
};

}  // namespace zor::core
