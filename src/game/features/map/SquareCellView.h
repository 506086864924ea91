#pragma once

#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/features/map/SquareCellViewNeighbour.h"

namespace engine {
class MeshRenderer;
}

namespace zor::maps {

// The authored object of one board cell inside a map template: its neighbour lists, the two
// flags the building service keeps and the highlight it shows while a building is dragged.
class SquareCellView : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  // Under a map, every neighbour must be one of that map's cells.
  void Validate(engine::Fields& faults) override;

  [[nodiscard]] const std::vector<SquareCellViewNeighbour>& Neighbours4() const {
    return _neighbours4;
  }
  [[nodiscard]] const std::vector<SquareCellViewNeighbour>& Neighbours8() const {
    return _neighbours8;
  }

  [[nodiscard]] bool IsPassable() const { return _isPassable; }
  void SetIsPassable(bool value) { _isPassable = value; }
  // False while a building stands on the cell.
  [[nodiscard]] bool IsBuildable() const { return _isBuildable; }
  void SetIsBuildable(bool value) { _isBuildable = value; }

  // Shows the highlight surface in `material`'s colour; nullptr hides it.
  void SetRendererMaterial(const engine::Color* material);

 private:
  std::vector<SquareCellViewNeighbour> _neighbours4;
  std::vector<SquareCellViewNeighbour> _neighbours8;
  bool _isPassable = true;
  bool _isBuildable = true;
  engine::Ref<engine::MeshRenderer> _renderer;  // the highlight surface
};

}  // namespace zor::maps
