#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace zor::ui {

// Makes the template in the scene (under parent, if given) and returns the view on its root;
// null when there is no template or its root has no T (the object made is removed again then).
template <class T>
T* InstantiateView(engine::Scene& scene, const engine::TemplateRef& prefab,
                   engine::Transform* parent = nullptr) {
  if (!prefab) return nullptr;
  engine::GameObject& object = scene.Instantiate(prefab, parent);
  T* view = object.GetComponent<T>();
  if (view == nullptr) scene.Destroy(object);
  return view;
}

}  // namespace zor::ui
