/*
 * Turns the object an authored path led to into a typed reference. A null object clears the
 * reference and counts as success; a missing component returns false.
 */
#pragma once

#include <type_traits>

#include "engine/scene/GameObject.h"

namespace engine {

template <class T>
bool Fields::Bind(Ref<T>& ref, GameObject* object) {
  if (object == nullptr) {
    ref = Ref<T>();
    return true;
  }
  if constexpr (std::is_same_v<T, GameObject>) {
    ref = Ref<T>(object);
    return true;
  } else {
    T* component = object->template GetComponent<T>();
    ref = Ref<T>(component);
    return component != nullptr;
  }
}

}  // namespace engine
