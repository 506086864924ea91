#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/scene/Ref.h"
#include "game/features/buildings/instances/BuildingSetup.h"
#include "game/features/buildings/models/BuildingModel.h"

namespace engine {
class Transform;
}
namespace zor::maps {
class SquareCell;
}
namespace zor::units {
class Unit;
}

namespace zor::buildings {

class BuildingView;

// A building or bumper on the board (or following the pointer before it is placed), with its
// view. Held by std::shared_ptr: a cooldown timer keeps its building alive until it runs out,
// even when the building was merged away or deleted meanwhile.
//
// A pre-placed building whose view carries no model has an empty Model; it stays inert (it
// never reacts to units and gives no bonus).
class Building : public std::enable_shared_from_this<Building> {
 public:
  using DeleteCallback = std::function<void()>;

  // A bought building: makes a new view from the model's template under parent.
  Building(std::shared_ptr<const BuildingSetup> setup, std::shared_ptr<BuildingModel> model,
           engine::Transform& parent, DeleteCallback onDeleteButtonClicked);
  // A pre-placed building whose view carries its model.
  Building(std::shared_ptr<const BuildingSetup> setup, std::shared_ptr<BuildingModel> model,
           BuildingView& view);
  // Any other pre-placed view; the building has no model.
  Building(std::shared_ptr<const BuildingSetup> setup, BuildingView& view);
  Building(const Building&) = delete;
  Building& operator=(const Building&) = delete;
  virtual ~Building();

  [[nodiscard]] const std::shared_ptr<BuildingModel>& Model() const { return _model; }
  [[nodiscard]] int MaxTier() const { return _setup->maxTier; }
  [[nodiscard]] BuildingView* View() const;
  [[nodiscard]] bool IsMovable() const { return _isMovable; }
  // Empty while a bought building has not been placed.
  [[nodiscard]] const std::shared_ptr<maps::SquareCell>& Cell() const { return _cell; }
  void SetCell(std::shared_ptr<maps::SquareCell> cell) { _cell = std::move(cell); }
  [[nodiscard]] int Tier() const { return _tier; }
  [[nodiscard]] bool IsActive() const { return _isActive; }

  // The view's world position; setting it moves the view (nothing happens once it is gone).
  [[nodiscard]] glm::vec3 Position() const;
  void SetPosition(const glm::vec3& position);

  // These read the model; a building without one has none of them.
  [[nodiscard]] BuildingType Type() const { return _model->Type(); }
  [[nodiscard]] int Price() const { return _model->Price(); }
  [[nodiscard]] bool IsPassable() const { return _model->IsPassable(); }
  [[nodiscard]] const std::vector<BuildingDirectionChange>& BuildingDirectionChanges() const {
    return _model->BuildingDirectionChanges();
  }
  [[nodiscard]] const std::shared_ptr<units::UnitModel>& AdvancedUnitClass() const {
    return _model->AdvancedUnitClass();
  }
  // Row Tier - 1 of the model; throws std::out_of_range when the model has too few rows.
  [[nodiscard]] const BuildingTierBonuses& CurrentBuildingTierBonuses() const;
  [[nodiscard]] float Cooldown() const { return CurrentBuildingTierBonuses().Cooldown(); }
  [[nodiscard]] float HealthBonus() const { return CurrentBuildingTierBonuses().HealthBonus(); }
  [[nodiscard]] float DamageBonus() const { return CurrentBuildingTierBonuses().DamageBonus(); }

  // A unit touched the building; the view calls it.
  virtual void HandleUnitHit(units::Unit& unit);

  // Another building, of the very same kind, whose tier leaves room for this one's.
  [[nodiscard]] bool CanMergeInto(const Building* target) const;
  [[nodiscard]] bool CanMerge(const std::shared_ptr<BuildingModel>& model) const;
  void IncreaseTier(int increase);
  // Inactive for the current tier's cooldown; the view's bar counts it down.
  void DeactivateAndCooldown();
  void Destroy();

 protected:
  // The view as a subclass's own view type. A bought building whose template carries another
  // view type is an authoring fault: the view is removed and std::runtime_error thrown.
  template <class V>
  V& ViewAs() {
    if (auto* typed = dynamic_cast<V*>(View())) return *typed;
    Destroy();
    throw std::runtime_error(WrongViewMessage());
  }
  // Adds the tier's health and damage bonuses to the unit, skipping zero ones.
  void ApplyTierBonuses(units::Unit& unit) const;
  [[nodiscard]] const BuildingSetup::TokensAddedCallback& OnTokensAdded() const {
    return _setup->onTokensAdded;
  }

 private:
  Building(std::shared_ptr<const BuildingSetup> setup, std::shared_ptr<BuildingModel> model,
           BuildingView* view, bool isMovable);
  [[nodiscard]] std::string WrongViewMessage() const;

  std::shared_ptr<const BuildingSetup> _setup;
  std::shared_ptr<BuildingModel> _model;
  engine::Ref<BuildingView> _view;
  bool _isMovable;
  std::shared_ptr<maps::SquareCell> _cell;
  int _tier = 1;
  bool _isActive = true;
};

}  // namespace zor::buildings
