#pragma once

#include <string>
#include <utility>

#include "framework/core/TypeKey.h"

namespace zor::core {

class IZorService;

// One marked field of a service: a non-owning pointer, its name, and the exact type it points
// to. Made by Injections::Field.
class InjectionPoint {
 public:
  using Assign = void (*)(void* field, void* value);
  using CastService = void* (*)(IZorService* service);

  InjectionPoint(std::string name, TypeKey type, void* field, Assign assign,
                 CastService castService)
      : _name(std::move(name)),
        _type(type),
        _field(field),
        _assign(assign),
        _castService(castService) {}

  const std::string& Name() const { return _name; }
  TypeKey Type() const { return _type; }
  // Stores value, which must point to an object of Type(), or be null.
  void Set(void* value) const { _assign(_field, value); }
  // service seen as the field's type, or null when it is not one.
  void* AsFieldType(IZorService* service) const {
    return _castService == nullptr ? nullptr : _castService(service);
  }

 private:
  std::string _name;
  TypeKey _type;
  void* _field;
  Assign _assign;
  CastService _castService;  // null for types no service can be
};

}  // namespace zor::core
