#pragma once

#include <concepts>
#include <stdexcept>
#include <string>

#include "framework/core/TypeKey.h"

namespace engine {
class Component;
}

namespace zor::core {

namespace detail {

// An object's text form in messages: its own ToString when it has one, else its type's name.
template <class T>
std::string TextOf(const T& object) {
  if constexpr (requires {
                  { object.ToString() } -> std::convertible_to<std::string>;
                }) {
    return object.ToString();
  } else {
    return std::string(TypeName<T>());
  }
}

}  // namespace detail

// An authored reference to an object of type TObject that must also implement TInterface.
// The reference does not own the object.
template <class TInterface, class TObject = engine::Component>
class InterfaceReference {
 public:
  InterfaceReference() = default;
  // Stored as is, unchecked.
  explicit InterfaceReference(TObject* target) : underlyingValue(target) {}
  // Stored only when the value is a TObject; otherwise the reference stays empty.
  explicit InterfaceReference(TInterface* value) : underlyingValue(dynamic_cast<TObject*>(value)) {}

  TObject* UnderlyingValue() const { return underlyingValue; }
  void SetUnderlyingValue(TObject* target) { underlyingValue = target; }

  // Null when empty; throws std::logic_error when the stored object does not implement
  // TInterface.
  TInterface* Value() const {
    if (underlyingValue == nullptr) {
      return nullptr;
    }
    if (auto* asInterface = dynamic_cast<TInterface*>(underlyingValue)) {
      return asInterface;
    }
    throw std::logic_error(detail::TextOf(*underlyingValue) +
                           " needs to implement interface TInterface.");
  }

  // Null empties the reference; throws std::invalid_argument, leaving it unchanged, when the
  // value is not a TObject.
  void SetValue(TInterface* value) {
    if (value == nullptr) {
      underlyingValue = nullptr;
      return;
    }
    auto* asObject = dynamic_cast<TObject*>(value);
    if (asObject == nullptr) {
      throw std::invalid_argument(detail::TextOf(*value) + " needs to be of type " +
                                  std::string(TypeName<TObject>()) + ".");
    }
    underlyingValue = asObject;
  }

  operator TInterface*() const { return Value(); }

 private:
  TObject* underlyingValue = nullptr;
};

}  // namespace zor::core
