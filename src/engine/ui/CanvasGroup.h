#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// Settings for a whole UI subtree: its opacity multiplies down through nested groups, a
// group that is not interactable turns off every button and field below it, and one that
// does not block raycasts lets presses fall through everything below it.
class CanvasGroup final : public Component {
 public:
  void Describe(Fields& fields) override;

  [[nodiscard]] float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }
  [[nodiscard]] bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  [[nodiscard]] bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

  // False when an enabled group on the object or above it is not interactable.
  [[nodiscard]] static bool AllowsInteraction(const GameObject& object);

 private:
  float _alpha = 1.0f;
  bool _interactable = true;
  bool _blocksRaycasts = true;
};

}  // namespace engine::ui
