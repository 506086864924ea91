#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/components/ActionAreaTrigger.h"

namespace engine {
class MeshRenderer;
}

namespace zor::core {

class ScalerView;

// A trigger area that tells its listeners which tagged objects enter and leave it, and grows
// its scaler view while a player is inside.
class ActionArea : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void OnTriggerEnter(engine::GameObject& other) override;
  void OnTriggerExit(engine::GameObject& other) override;

  // Hides only the picture; the area keeps working.
  void ToggleVisibility(bool visible);
  void SetActive(bool active);

  // Owners add and remove their listeners here.
  std::vector<ActionAreaTrigger>& TriggerListeners() { return _triggerListeners; }

 private:
  void Notify(engine::GameObject& other, bool entered);

  engine::Ref<ScalerView> _scalerView;
  engine::Ref<engine::MeshRenderer> _spriteRenderer;
  bool _hasScalerView = false;
  std::vector<ActionAreaTrigger> _triggerListeners;
};

}  // namespace zor::core
