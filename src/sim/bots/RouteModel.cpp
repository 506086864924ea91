/*
 * Estimates what a wave gains from the board by tracing the path of one unit from the cannon. The
 * constructor takes a snapshot of buildings, spawners, cannon and settings; Walk follows the path
 * and adds up what it meets in a Trip, and ValueOf turns that into one number. Value can first
 * replace a building on a copy, so many changes can be tried on one model without touching the
 * match. The snapshot is not refreshed, so build a new model once the board changes.
 */
#include "sim/bots/RouteModel.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "engine/content/Content.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/features/buildings/instances/Building.h"
#include "game/features/buildings/instances/BumperSwitchBuilding.h"
#include "game/features/buildings/models/BuildingModel.h"
#include "game/features/buildings/views/UnitSpawnerView.h"
#include "game/features/map/Cannon.h"
#include "game/features/map/IMapService.h"
#include "game/features/map/SquareCell.h"
#include "game/features/units/UnitModel.h"
#include "game/features/units/UnitService.h"
#include "game/features/units/UnitServiceSettings.h"
#include "game/installers/GameSession.h"
#include "sim/MatchView.h"

namespace zor::sim {

namespace {

// A unit that left the board runs round the edge road and waits in the queue: about this
// many cells' worth of rolling.
constexpr double kReturnCells = 6.0;
// A token buys about this much power later on.
constexpr double kTokenWorth = 2.0;
// A unit from a spawner stays in the army for the rest of the match.
constexpr double kSpawnedUnitRounds = 3.0;
constexpr int kMaxSteps = 200;

// The grid's second axis is world z, stored in the vector's y: (0.98, 0, 0.02) becomes (1, 0).
glm::ivec2 GridStep(const glm::vec3& direction) {
  return {static_cast<int>(std::lround(direction.x)), static_cast<int>(std::lround(direction.z))};
}

glm::vec3 Direction(glm::ivec2 step) {
  return {static_cast<float>(step.x), 0.0f, static_cast<float>(step.y)};
}

}  // namespace

RouteModel::RouteModel(MatchView& view) {
  _cells = view.Cells();
  for (std::size_t i = 0; i < _cells.size(); ++i) {
    const glm::vec3& p = _cells[i]->Position();
    Slot slot;
    // Cells are found by their rounded position, which needs neighbours one world unit apart.
    slot.at = {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.z))};
    slot.free = view.IsFree(_cells[i]);
    if (const auto building = view.BuildingOn(_cells[i]);
        building != nullptr && building->Model() != nullptr) {
      slot.model = building->Model();
      slot.tier = building->Tier();
      if (const auto* toggle =
              dynamic_cast<const buildings::BumperSwitchBuilding*>(building.get())) {
        slot.switchOn = toggle->BumperSwitchOn();
      }
    }
    _byPosition[{slot.at.x, slot.at.y}] = i;
    _slots.push_back(std::move(slot));
  }
  // Spawners are scene components, so they are searched for under each root and matched to cells
  // by position. Charges of several on one cell add up; a spawner off the grid is left out.
  for (const engine::Transform* root : view.Session().Scene().Roots()) {
    std::vector<buildings::UnitSpawnerView*> spawners;
    root->GetGameObject().GetComponentsInChildren(spawners);
    for (const buildings::UnitSpawnerView* spawner : spawners) {
      const glm::vec3 p = spawner->GetTransform().Position();
      if (const auto slot =
              SlotAt({static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.z))})) {
        _slots[*slot].spawnerCharges += spawner->NumberOfUnits();
      }
    }
  }
  if (const maps::Cannon* cannon = view.Map().Cannon()) {
    _firePosition = cannon->FirePosition();
    _fireDirection = GridStep(cannon->FireDirection());
  }
  const auto settings = view.Session().Scene().Context().content->All<units::UnitServiceSettings>();
  if (!settings.empty()) {
    _healthWeight = settings.front()->HealthPowerWeight();
    _damageWeight = settings.front()->DamagePowerWeight();
    _waveSeconds = settings.front()->WaveDuration();
    _speed = settings.front()->UnitSpeed();
  }
  const units::UnitService& units = view.Units();
  // Counting at least one unit keeps route changes from all being worth zero while the army is
  // empty.
  _units = std::max(1, units.NumberOfUnits());
  if (const auto warrior = units.FindModelByClass(units::UnitClass::WARRIOR)) {
    _baseUnitPower = warrior->Health() * _healthWeight + warrior->Damage() * _damageWeight;
  }
}

std::optional<std::size_t> RouteModel::SlotAt(glm::ivec2 at) const {
  const auto it = _byPosition.find({at.x, at.y});
  if (it == _byPosition.end()) return std::nullopt;
  return it->second;
}

std::pair<int, bool> RouteModel::Standing(
    std::size_t cell, const std::shared_ptr<buildings::BuildingModel>& model) const {
  const Slot& slot = _slots[cell];
  return {slot.tier, slot.model != nullptr && slot.model == model};
}

RouteModel::Trip RouteModel::Walk(const std::vector<Slot>& slots) const {
  Trip trip;
  glm::ivec2 dir = _fireDirection;
  glm::ivec2 at{static_cast<int>(std::lround(_firePosition.x)),
                static_cast<int>(std::lround(_firePosition.z))};
  std::optional<std::size_t> current;
  // The cannon may stand outside the grid, so up to four steps along its aim are tried for the
  // first cell. If none is found the trip stays empty.
  for (int k = 0; k < 4 && !current; ++k) {
    at += dir;
    current = SlotAt(at);
  }
  // The walk flips switches and uses up spawners, so it works on its own copy.
  std::vector<Slot> state = slots;
  std::set<std::tuple<std::size_t, int, int>> seen;
  bool isBase = true;
  for (int steps = 0; current && steps < kMaxSteps; ++steps) {
    const std::size_t index = *current;
    // Entering a cell again in the same direction counts as a loop; crossing it in another
    // direction does not. The state of a switch is not part of the key.
    if (!seen.insert({index, dir.x, dir.y}).second) {
      trip.loops = true;
      break;
    }
    trip.path.push_back(index);
    ++trip.cells;
    Slot& slot = state[index];
    trip.spawns += slot.spawnerCharges;
    // A second crossing of the same cell must not count the charges again.
    slot.spawnerCharges = 0;
    if (slot.model != nullptr) {
      const buildings::BuildingModel& model = *slot.model;
      const auto& bonuses = model.BuildingTierBonuses();
      // Tiers start at 1 and the rows at 0, so tier 2 reads row 1. A tier outside the table gives
      // no bonus.
      const auto* row = slot.tier >= 1 && static_cast<std::size_t>(slot.tier) <= bonuses.size()
                            ? &bonuses[static_cast<std::size_t>(slot.tier - 1)]
                            : nullptr;
      const glm::vec3 moving = Direction(dir);
      switch (model.Type()) {
        case buildings::BuildingType::BUMPER:
        case buildings::BuildingType::BUMPER_SWITCH: {
          const buildings::BuildingModel* table = &model;
          if (model.Type() == buildings::BuildingType::BUMPER_SWITCH) {
            // The switch flips unless the unit moves in the model's exempt direction, compared
            // with a small tolerance. It flips before the table is chosen, so this unit already
            // takes the new side.
            const glm::vec3 d = moving - model.DontSwitchUnitDirection();
            if (d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f) slot.switchOn = !slot.switchOn;
            table = (slot.switchOn ? model.Bumper1() : model.Bumper2()).get();
          }
          if (table != nullptr) {
            // Without an entry for this direction the unit rolls straight on.
            if (const auto* change = table->FindDirectionChange(moving))
              dir = GridStep(change->Next());
          }
          if (row != nullptr) {
            trip.health += row->HealthBonus();
            trip.damage += row->DamageBonus();
          }
          break;
        }
        case buildings::BuildingType::ECONOMY:
          if (row != nullptr) {
            trip.tokens += row->TokensBonus();
            // The longest cooldown on the path stands for all its economy buildings.
            trip.tokenCooldown = std::max<double>(trip.tokenCooldown, row->Cooldown());
          }
          break;
        case buildings::BuildingType::ADVANCED_UNIT_CLASS:
          // Only the first class building on the path counts; later ones leave the unit as it is.
          if (isBase && model.AdvancedUnitClass() != nullptr) {
            isBase = false;
            const units::UnitModel& kind = *model.AdvancedUnitClass();
            // Healers never strike: an army of them cannot win a fight.
            trip.classPower = kind.Class() == units::UnitClass::PRIEST
                                  ? 0.0
                                  : kind.Health() * _healthWeight + kind.Damage() * _damageWeight;
          }
          break;
        default:
          break;
      }
    }
    at += dir;
    current = SlotAt(at);
  }
  return trip;
}

// At speed 2 and a 60 second wave, a path of 14 cells takes (14 + 6) / 2 = 10 seconds, so 6 trips;
// a loop never leaves the board and skips the return. With 5 units and weighted bonuses of 1 per
// trip that is 5 * 6 = 30.
double RouteModel::ValueOf(const Trip& trip) const {
  const double tripSeconds =
      trip.loops ? std::max(1, trip.cells) / _speed : (trip.cells + kReturnCells) / _speed;
  const double trips = _waveSeconds / tripSeconds;
  const double perUnit =
      trips * (trip.health * _healthWeight + trip.damage * _damageWeight) + trip.classPower;
  double tokenHits = _units * trips;
  // Five units on 6 trips make 30 hits, but a 4 second cooldown allows only 60 / 4 = 15 in the
  // wave.
  if (trip.tokenCooldown > 0.0) tokenHits = std::min(tokenHits, _waveSeconds / trip.tokenCooldown);
  const double spawnedUnit = _baseUnitPower + perUnit;
  // Charges on the path are all taken within a wave and their units stay.
  return _units * perUnit + tokenHits * trip.tokens * kTokenWorth +
         trip.spawns * spawnedUnit * kSpawnedUnitRounds;
}

double RouteModel::Value(const std::optional<Change>& change) const {
  if (!change) return ValueOf(Walk(_slots));
  std::vector<Slot> slots = _slots;
  Slot& slot = slots[change->cell];
  slot.model = change->model;
  slot.tier = change->tier;
  // slot.model is already the new one, so it is compared with the untouched original: a merged
  // switch keeps its side, a different building starts with the switch off.
  slot.switchOn = slot.switchOn && slot.model == _slots[change->cell].model;
  slot.free = false;
  return ValueOf(Walk(slots));
}

// Worth of one more unit: its base power plus what the present route adds to it. Tokens and
// spawners on the path are left out.
double RouteModel::UnitValue() const {
  const Trip trip = Walk(_slots);
  const double tripSeconds =
      trip.loops ? std::max(1, trip.cells) / _speed : (trip.cells + kReturnCells) / _speed;
  return _baseUnitPower +
         _waveSeconds / tripSeconds * (trip.health * _healthWeight + trip.damage * _damageWeight) +
         trip.classPower;
}

std::vector<std::size_t> RouteModel::PathCells() const { return Walk(_slots).path; }

}  // namespace zor::sim
