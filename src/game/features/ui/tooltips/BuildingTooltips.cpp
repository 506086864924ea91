/*
 * Turns input and building-preview events into a press-and-hold tooltip. A press sets the start
 * point and restarts the timer, the preview event supplies the building, and hold events add up
 * time until the tooltip opens. A release or the end of the preview resets it all.
 */
#include "game/features/ui/tooltips/BuildingTooltips.h"

#include <glm/glm.hpp>

#include "engine/core/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/features/buildings/IBuildingService.h"
#include "game/features/buildings/instances/Building.h"
#include "game/features/input/IInputService.h"
#include "game/features/ui/tooltips/BuildingTooltipText.h"
#include "game/features/ui/tooltips/TooltipUIView.h"

namespace zor::ui {

BuildingTooltips::BuildingTooltips(TooltipUIView* view, input::IInputService& input,
                                   buildings::IBuildingService& buildings)
    : _view(view) {
  if (_view != nullptr) _view->Hide();
  // The press may reach the building service before or after this: the building it takes
  // is kept either way.
  input.OnClickDown() += [this](glm::vec2 position) {
    _pressPoint = position;
    _heldFor = 0.0f;
    _moved = false;
  };
  // The handlers capture this, so the object must stay alive at the same address while these
  // events can fire.
  input.OnClickHold() += [this](glm::vec2 position) { HandleHeld(position); };
  input.OnClickUp() += [this](glm::vec2) { Reset(); };
  buildings.OnStartPreviewBuilding() +=
      [this](const std::shared_ptr<buildings::Building>& building) { _held = building; };
  buildings.OnStopPreviewBuilding() += [this] { Reset(); };
}

bool BuildingTooltips::IsShown() const {
  return _view != nullptr && _view->GetGameObject().ActiveSelf();
}

void BuildingTooltips::HandleHeld(glm::vec2 position) {
  if (_moved || _held == nullptr || _held->Model() == nullptr || _view == nullptr) return;
  // Distance is measured from the press point, not from the last position, so slow drifting adds
  // up too.
  if (glm::length(position - _pressPoint) > kMoveTolerance) {
    // A drag: the tooltip would only be in the way.
    _moved = true;
    // Once moved, coming back to the start does not reopen the tooltip; that takes a new press or
    // a reset.
    _view->Hide();
    return;
  }
  const engine::Clock* clock = _view->GetScene().Context().clock;
  if (clock == nullptr || IsShown()) return;
  _heldFor += clock->DeltaTime();
  // The small allowance absorbs rounding in the summed frame times: 0.39995 s already counts as
  // 0.4.
  if (_heldFor + 1e-4f < kHoldDuration) return;
  _view->ShowAt(BuildingTooltipText::For(*_held->Model(), _held->Tier(), _held->MaxTier()),
                _pressPoint);
}

void BuildingTooltips::Reset() {
  _held = nullptr;
  _heldFor = 0.0f;
  _moved = false;
  if (_view != nullptr) _view->Hide();
}

}  // namespace zor::ui
