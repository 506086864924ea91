#pragma once

#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/UIHit.h"
#include "engine/ui/UIRaycaster.h"

namespace engine::ui {

// Turns the frame's pointer and keys into UI events, before the component updates: a press
// goes to the topmost raycast target under the pointer (or the nearest parent that handles
// it) and selects what it landed on; the release goes back to whoever took the press, and a
// click follows when it ends on the same handler; keys go to the selected input field.
// Lives on the scene object named "EventSystem"; one per scene.
class EventSystem : public Component, public SceneSystem {
 public:
  static constexpr std::string_view kObjectName = "EventSystem";

  void OnEnable() override;
  void OnDisable() override;
  void Step(float deltaTime, float unscaledDeltaTime) override;

  // The first enabled event system in the scene, or nullptr.
  [[nodiscard]] static EventSystem* Of(const Scene& scene);

  [[nodiscard]] GameObject* CurrentSelected() const { return _selected.Get(); }
  void SetSelectedGameObject(GameObject* object);

 private:
  void PointerDown(glm::vec2 position);
  void PointerUp(glm::vec2 position);

  UIRaycaster _raycaster;
  std::vector<UIHit> _hits;
  Ref<GameObject> _selected;
  Ref<Component> _upTarget;     // takes the release of the current press
  Ref<Component> _clickTarget;  // clicked when the release lands on it again
  glm::vec2 _pressPosition{0.0f};
};

}  // namespace engine::ui
