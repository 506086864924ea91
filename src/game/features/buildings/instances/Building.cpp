/*
 * Joins the state of a building (model, cell, tier, active flag) to a view that can disappear
 * before it. Construction gives the view a callback that leads unit hits to HandleUnitHit, which
 * subclasses override, and the destructor takes it back. Later uses of the view fetch it through
 * the reference again and do nothing, or return a default, when it is gone. A hit that takes
 * effect can start a cooldown, which clears the active flag until its timer ends.
 */
#include "game/features/buildings/instances/Building.h"

#include <stdexcept>
#include <utility>

#include "framework/core/ZorCoroutineRunner.h"
#include "game/features/buildings/views/BuildingView.h"
#include "game/features/units/Unit.h"

namespace zor::buildings {

Building::Building(std::shared_ptr<const BuildingSetup> setup, std::shared_ptr<BuildingModel> model,
                   engine::Transform& parent, DeleteCallback onDeleteButtonClicked)
    : _setup(std::move(setup)), _model(std::move(model)), _isMovable(true) {
  // The callback holds a plain this because shared_from_this cannot work inside a constructor; the
  // destructor clears it for that reason. The model is read here, so a bought building must have
  // one.
  _view = &BuildingView::Create(parent, _model->Prefab(), std::move(onDeleteButtonClicked),
                                [this](units::Unit& unit) { HandleUnitHit(unit); });
  _view->SetSettings(_setup->viewSettings);
  _view->UpdateTier(_tier);
}

Building::Building(std::shared_ptr<const BuildingSetup> setup, std::shared_ptr<BuildingModel> model,
                   BuildingView& view)
    : Building(std::move(setup), std::move(model), &view, false) {}

Building::Building(std::shared_ptr<const BuildingSetup> setup, BuildingView& view)
    : Building(std::move(setup), nullptr, &view, false) {}

Building::Building(std::shared_ptr<const BuildingSetup> setup, std::shared_ptr<BuildingModel> model,
                   BuildingView* view, bool isMovable)
    : _setup(std::move(setup)), _model(std::move(model)), _view(view), _isMovable(isMovable) {
  _view->Init([this](units::Unit& unit) { HandleUnitHit(unit); });
  _view->SetSettings(_setup->viewSettings);
  _view->UpdateTier(_tier);
}

Building::~Building() {
  // The view may outlive its building until the end of the frame; it must not call back.
  if (BuildingView* view = _view.Get()) view->ClearUnitHitCallback();
}

std::string Building::WrongViewMessage() const {
  const std::string kind = _model ? _model->Id() : std::string("a pre-placed building");
  const std::string prefab = _model ? _model->Prefab().name : std::string();
  return "building " + kind + ": template \"" + prefab +
         "\" does not carry the view its type needs";
}

BuildingView* Building::View() const { return _view.Get(); }

// With the view gone this returns the origin, which looks the same as a building standing there.
glm::vec3 Building::Position() const {
  const BuildingView* view = _view.Get();
  return view != nullptr ? view->GetTransform().Position() : glm::vec3(0.0f);
}

void Building::SetPosition(const glm::vec3& position) {
  if (BuildingView* view = _view.Get()) view->GetTransform().SetPosition(position);
}

// Tiers count from 1 and rows from 0, so tier 3 reads row 2.
const BuildingTierBonuses& Building::CurrentBuildingTierBonuses() const {
  return _model->BuildingTierBonuses().at(static_cast<std::size_t>(_tier - 1));
}

void Building::HandleUnitHit(units::Unit& unit) {
  // Only an active class building reacts; walls, health and damage buildings do nothing.
  if (!_model || _model->Type() != BuildingType::ADVANCED_UNIT_CLASS || !_isActive) return;
  const std::shared_ptr<units::UnitModel>& advancedClass = _model->AdvancedUnitClass();
  // Both updates run before the test. Joined in one condition with ||, a changed class would skip
  // the tier update.
  const bool classChanged = unit.UpdateClass(advancedClass);
  const bool tierRaised = unit.UpdateTier(advancedClass, _tier);
  // A unit that gains nothing leaves the building active, with no animation and no cooldown.
  if (!classChanged && !tierRaised) return;
  if (BuildingView* view = _view.Get()) view->PlayAnimation();
  DeactivateAndCooldown();
}

// Kinds match by model pointer, not by content. The tiers are added: with a maximum of 3, tiers 1
// and 2 merge, but 2 and 2 make 4 and do not.
bool Building::CanMergeInto(const Building* target) const {
  return target != nullptr && target != this && target->_model == _model &&
         _tier + target->_tier <= MaxTier();
}

bool Building::CanMerge(const std::shared_ptr<BuildingModel>& model) const {
  return _model == model;
}

// Applies no limit of its own; CanMergeInto is where the sum is checked.
void Building::IncreaseTier(int increase) {
  _tier += increase;
  if (BuildingView* view = _view.Get()) view->UpdateTier(_tier);
}

void Building::DeactivateAndCooldown() {
  _isActive = false;
  // Needs the building to be held by a shared_ptr already, or shared_from_this throws.
  std::shared_ptr<Building> self = shared_from_this();
  // The duration is read once here, so a tier gained during the cooldown does not alter the one in
  // progress.
  core::ZorCoroutineRunner::Run(
      this, Cooldown(),
      [self](float progress) {
        // Progress is inverted to make the bar shrink: 0.25 shows as 0.75.
        if (BuildingView* view = self->_view.Get()) view->SetCooldownSliderValue(1.0f - progress);
      },
      [self] { self->_isActive = true; });
}

// Removes only the view; the building object lives on while something still shares it.
void Building::Destroy() {
  if (BuildingView* view = _view.Get()) view->Destroy();
}

// Reads the tier row without testing for a model, so callers must do that first.
void Building::ApplyTierBonuses(units::Unit& unit) const {
  const BuildingTierBonuses& bonuses = CurrentBuildingTierBonuses();
  if (bonuses.HealthBonus() != 0.0f) unit.AddHealth(bonuses.HealthBonus());
  if (bonuses.DamageBonus() != 0.0f) unit.AddDamage(bonuses.DamageBonus());
}

}  // namespace zor::buildings
