/*
 * Takes the handle from the object itself or from a component's owner; a null target keeps the
 * default handle, which resolves to null.
 */
#pragma once

#include <type_traits>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"  // ObjectHandle::Resolve

namespace engine {

template <class T>
Ref<T>::Ref(T* target) : _target(target) {
  if (target == nullptr) return;
  if constexpr (std::is_base_of_v<GameObject, T>) {
    _handle = target->Handle();
  } else {
    _handle = target->GetGameObject().Handle();
  }
}

}  // namespace engine
