#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Listeners.h"

namespace engine::ui {

class Graphic;

// A pressable control. It is pressed the way players expect on desktop and touch: the press
// must begin on the button and end on it; sliding off before letting go cancels it. While
// held its graphic is darkened, and while it cannot be used (its own flag or a canvas group
// above it) the graphic is greyed. The graphic is `_targetGraphic`, by default the Image or
// Text on the same object.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void Update(float deltaTime) override;
  void OnDisable() override;

  // Called on every press, in the order added.
  Listeners<>& OnClick() { return _onClick; }

  [[nodiscard]] bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  // The own flag, every canvas group above it, and active in the scene.
  [[nodiscard]] bool IsInteractable() const;
  [[nodiscard]] bool IsHeld() const { return _held; }

  // A press from code (bots, the console): calls the listeners when the button can be used.
  void Press();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void ShowState();

  Listeners<> _onClick;
  Ref<Graphic> _targetGraphic;
  glm::vec4 _pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 _disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
  bool _interactable = true;
  bool _held = false;
};

}  // namespace engine::ui
