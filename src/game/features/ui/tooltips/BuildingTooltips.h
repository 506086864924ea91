#pragma once

#include <glm/vec2.hpp>
#include <memory>

namespace zor::buildings {
class Building;
class IBuildingService;
}  // namespace zor::buildings
namespace zor::input {
class IInputService;
}

namespace zor::ui {

class TooltipUIView;

// Press and hold a card or a piece on the board without moving, and a tooltip tells what it
// is. The press already took the building (a card's new one or the piece itself), so the
// tooltip waits for it and goes with the release or the first real move; letting go where
// the press began places nothing new, as any release off the board. Owned by the HUD
// service.
class BuildingTooltips {
 public:
  // How long the pointer must rest, seconds, and how far it may wander meanwhile, screen units.
  static constexpr float kHoldDuration = 0.4f;
  static constexpr float kMoveTolerance = 24.0f;

  BuildingTooltips(TooltipUIView* view, input::IInputService& input,
                   buildings::IBuildingService& buildings);

  [[nodiscard]] bool IsShown() const;

 private:
  void HandleHeld(glm::vec2 position);
  void Reset();

  TooltipUIView* _view;
  std::shared_ptr<buildings::Building> _held;
  glm::vec2 _pressPoint{0.0f};
  float _heldFor = 0.0f;
  bool _moved = false;
};

}  // namespace zor::ui
