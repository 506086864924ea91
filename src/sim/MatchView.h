#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/UIElementCollector.h"
#include "engine/ui/UIHit.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
namespace zor::buildings {
class Building;
class BuildingModel;
class BuildingService;
}  // namespace zor::buildings
namespace zor::currency {
class ICurrencyService;
}
namespace zor::installers {
class GameSession;
}
namespace zor::maps {
class IMapService;
class SquareCell;
}  // namespace zor::maps
namespace zor::ui {
class CardUIView;
class HUDUIService;
}  // namespace zor::ui
namespace zor::units {
class UnitService;
}

namespace zor::sim {

// What a bot sees of a running match: the screen (which cards and buttons a press would reach
// and where), the board's cells where the camera shows them, and the state a player reads off
// the screen. Bots act only through the gestures; everything here is read-only.
class MatchView {
 public:
  enum class CardKind { BUILDING, BUMPER, UNIT };
  struct Card {
    CardKind kind;
    int slot;  // bumper cards: 0 to 2 from the left; others 0
    std::shared_ptr<buildings::BuildingModel> model;  // null on the unit card
    int price;
    glm::vec2 point;  // where a press reaches it
  };

  // Throws std::runtime_error when the game scene lacks a service the bots read.
  explicit MatchView(installers::GameSession& session);

  // The screen changed: it is laid out again when next read.
  void NewFrame() { _looked = false; }
  // Runs one frame of the match with the gestures asked for so far: the harness's own step.
  // Only a copy of the match (a forked process looking ahead) may call it from a bot.
  void SetStepper(std::function<void()> step) { _step = std::move(step); }
  void StepAhead() {
    _step();
    NewFrame();
  }

  // Whether the wave is on and the offer is on screen.
  [[nodiscard]] bool OfferOpen();
  // The cards a press reaches now, left to right.
  [[nodiscard]] const std::vector<Card>& Offer();
  [[nodiscard]] std::optional<glm::vec2> RerollPoint();
  // Where a press would reach `object` (on it or a control inside it), if anywhere.
  [[nodiscard]] std::optional<glm::vec2> PressPoint(const engine::GameObject& object);

  [[nodiscard]] const std::vector<std::shared_ptr<maps::SquareCell>>& Cells() const;
  [[nodiscard]] glm::vec2 CellPoint(const maps::SquareCell& cell) const;
  // Nothing stands on it and a building may go there.
  [[nodiscard]] bool IsFree(const std::shared_ptr<maps::SquareCell>& cell) const;
  [[nodiscard]] std::shared_ptr<buildings::Building> BuildingOn(
      const std::shared_ptr<maps::SquareCell>& cell) const;
  [[nodiscard]] const std::vector<std::shared_ptr<buildings::Building>>& Buildings() const;

  [[nodiscard]] int Tokens() const;
  [[nodiscard]] float WaveSecondsLeft() const;
  [[nodiscard]] int Round() const;

  [[nodiscard]] installers::GameSession& Session() const { return _session; }
  [[nodiscard]] units::UnitService& Units() const { return *_units; }
  [[nodiscard]] buildings::BuildingService& BuildingsService() const { return *_buildings; }
  [[nodiscard]] maps::IMapService& Map() const { return *_map; }
  [[nodiscard]] ui::HUDUIService& Hud() const { return *_hud; }
  [[nodiscard]] currency::ICurrencyService& Currency() const { return *_currency; }

 private:
  void Look();
  void ReadOffer();

  installers::GameSession& _session;
  units::UnitService* _units = nullptr;
  buildings::BuildingService* _buildings = nullptr;
  currency::ICurrencyService* _currency = nullptr;
  maps::IMapService* _map = nullptr;
  ui::HUDUIService* _hud = nullptr;
  engine::ui::UIElementCollector _collector;
  std::vector<engine::ui::UIHit> _hits;
  std::vector<Card> _offer;
  std::optional<glm::vec2> _reroll;
  bool _looked = false;
  std::function<void()> _step;
};

}  // namespace zor::sim
