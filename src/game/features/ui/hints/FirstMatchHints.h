#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/features/ui/hints/HintsSaveData.h"

namespace engine {
class Camera;
}
namespace zor::buildings {
class IBuildingService;
}
namespace zor::maps {
class IMapService;
}
namespace zor::units {
class IUnitService;
}

namespace zor::ui {

class CardUIView;
class FightUIView;
class HintUIView;

// The hints of a new profile's first matches, on the hint view over the fight screen. While
// no building has been placed, a hand drags the first bumper card onto the cannon's lane; the
// first time a card or a piece could merge into an equal piece on the board, a hand shows it
// for a few seconds. Each is remembered in the "hints" record once done. Hints show only
// during a wave and step aside while the player drags. Owned by the HUD service, which
// outlives nothing it is given.
class FirstMatchHints {
 public:
  // Seconds the merge hint stays.
  static constexpr float kMergeHintDuration = 5.0f;

  FirstMatchHints(HintUIView* view, FightUIView* fightUIView,
                  buildings::IBuildingService& buildings, maps::IMapService& map,
                  units::IUnitService& units, const engine::Camera* camera);

  // The fight screen shows the first offer of a match.
  void HandleMatchShown();
  // The offer changed: a card may now match a piece on the board.
  void HandleOfferChanged();

  [[nodiscard]] const HintsSaveData& SaveData() const { return _saveData; }

 private:
  enum class Shown { NONE, PLACEMENT, MERGE };

  void Refresh();
  void HandlePlaced();
  void HideHint();
  bool ShowMergeHintIfAny();
  [[nodiscard]] const CardUIView* FirstBumperCard() const;
  [[nodiscard]] bool IsBumperCardShown() const;
  // The surrender dialog is drawn below the hints; they step aside while it is open.
  [[nodiscard]] bool IsDialogOpen() const;
  [[nodiscard]] glm::vec2 FirstBumperCardPoint() const;
  [[nodiscard]] glm::vec2 LanePoint() const;
  [[nodiscard]] glm::vec2 WorldToScreen(const glm::vec3& world) const;

  HintUIView* _view;
  FightUIView* _fightUIView;
  buildings::IBuildingService& _buildings;
  maps::IMapService& _map;
  units::IUnitService& _units;
  const engine::Camera* _camera;
  HintsSaveData _saveData;
  Shown _shown = Shown::NONE;
  bool _inWave = false;
  bool _dragging = false;
};

}  // namespace zor::ui
