#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class GameObject;
struct TemplateRef;
}  // namespace engine

namespace zor::maps {

class CannonView;
class SquareCellView;

// The root of a board made from a level's map template: its cells in board order, the cannon,
// the door in the wall and the point where units leave the board.
class MapView : public engine::Component {
 public:
  // Instantiates the template in the scene. Throws std::runtime_error when the
  // template cannot be built or has no MapView at its root.
  static MapView* Create(engine::Scene& scene, const engine::TemplateRef& mapTemplate);
  // Removes the whole board at the end of the frame.
  void Destroy();

  void Describe(engine::Fields& fields) override;
  void Validate(engine::Fields& faults) override;

  [[nodiscard]] const std::vector<engine::Ref<SquareCellView>>& Cells() const { return _cells; }
  [[nodiscard]] maps::CannonView* CannonView() const { return _cannonView.Get(); }
  [[nodiscard]] engine::Animator* DoorAnimator() const { return _doorAnimator.Get(); }
  [[nodiscard]] engine::GameObject* UnitsExitPoint() const { return _unitsExitPoint.Get(); }

 private:
  std::vector<engine::Ref<SquareCellView>> _cells;
  engine::Ref<maps::CannonView> _cannonView;
  engine::Ref<engine::Animator> _doorAnimator;
  engine::Ref<engine::GameObject> _unitsExitPoint;
};

}  // namespace zor::maps
