/*
 * Builds a pick-up's scene object, places it on its cell and passes unit hits from the view to the
 * creator's callback.
 */
#include "game/features/powerups/PowerUp.h"

#include <stdexcept>

#include "engine/scene/Scene.h"
#include "game/features/map/SquareCell.h"
#include "game/features/powerups/PowerUpModel.h"
#include "game/features/powerups/PowerUpView.h"

namespace zor::powerups {

PowerUp::PowerUp(const PowerUpModel& model, std::shared_ptr<maps::SquareCell> cell,
                 engine::Transform& parent, UnitHitCallback onUnitHit)
    : _type(model.Type()), _cell(std::move(cell)) {
  engine::Scene& scene = parent.GetGameObject().GetScene();
  engine::GameObject& object = scene.Instantiate(model.Prefab(), &parent);
  auto* view = object.GetComponent<PowerUpView>();
  if (view == nullptr) {
    // No destructor runs when a constructor throws, so the new object has to be removed here.
    scene.Destroy(object);
    throw std::runtime_error("template \"" + model.Prefab().name +
                             "\" has no PowerUpView on its root");
  }
  object.GetTransform().SetPosition(_cell->Position());
  object.GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  // The lambda keeps `this`, so the pick-up must stay at one address; it can be neither copied nor
  // moved.
  view->Init(
      [this, onUnitHit = std::move(onUnitHit)](units::Unit& unit) { onUnitHit(unit, *this); });
  _view = view;
}

}  // namespace zor::powerups
