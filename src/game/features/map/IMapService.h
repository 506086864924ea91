#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "framework/core/Event.h"
#include "framework/core/IZorService.h"

namespace engine {
class Animator;
struct TemplateRef;
}  // namespace engine

namespace zor::maps {

class Cannon;
class MapView;
class SquareCell;

// The board of the current match: its cells, the cannon, the exit and the door, and the cell
// events made from pointer input. Cell events carry an empty pointer for "no cell".
class IMapService : public core::IZorService {
 public:
  using CellEvent = core::Event<const std::shared_ptr<SquareCell>&>;
  using CellHeldEvent = core::Event<const std::shared_ptr<SquareCell>&, glm::vec3>;

  // The cells of the last loaded map in its order; kept after UnloadMap until the next load.
  [[nodiscard]] virtual const std::vector<std::shared_ptr<SquareCell>>& Cells() const = 0;

  // A press began over a cell.
  CellEvent& OnCellClickedDown() { return _onCellClickedDown; }
  // Every held frame: the cell under the pointer (may be empty) and the pointer's board point.
  CellHeldEvent& OnCellHeld() { return _onCellHeld; }
  // The press that began over a cell ended; the cell may be empty.
  CellEvent& OnCellClickedUp() { return _onCellClickedUp; }

  // The loaded map's cannon; nullptr when no map is loaded. Valid until UnloadMap.
  [[nodiscard]] virtual maps::Cannon* Cannon() const = 0;
  // World position of the map's exit point, read on every call.
  [[nodiscard]] virtual glm::vec3 UnitsExitPoint() const = 0;
  // The door in the wall at the exit; states "Open" and "Close". nullptr without a map.
  [[nodiscard]] virtual engine::Animator* WallDoorAnimator() const = 0;

  // Builds the board from a map template and returns its view (valid until UnloadMap). Does
  // not remove a map already loaded: callers unload first.
  virtual MapView* LoadMap(const engine::TemplateRef& mapTemplate) = 0;
  virtual void UnloadMap() = 0;
  // The candidate cell nearest to `position` within the squared distance `maxDistance`; on
  // equal distances the later cell wins. Empty when none qualifies.
  [[nodiscard]] virtual std::shared_ptr<SquareCell> GetCellClosestToPosition(
      const glm::vec3& position, float maxDistance) const = 0;

 private:
  CellEvent _onCellClickedDown;
  CellHeldEvent _onCellHeld;
  CellEvent _onCellClickedUp;
};

}  // namespace zor::maps
