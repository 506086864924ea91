#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace zor::units {

// The arena's line-up: the end points of the four lines (the player's archers and other
// units, the enemy's archers and other units) and the arena's edges object, which is shown
// only during the fight. Only the points' world positions are read.
class UnitFightPositionsView : public engine::Component {
 public:
  void Describe(engine::Fields& f) override;
  void Validate(engine::Fields& f) override;

  [[nodiscard]] glm::vec3 AttackerRangedLeft() const { return PositionOf(_attackerRangedLeft); }
  [[nodiscard]] glm::vec3 AttackerRangedRight() const { return PositionOf(_attackerRangedRight); }
  [[nodiscard]] glm::vec3 AttackerMeleeLeft() const { return PositionOf(_attackerMeleeLeft); }
  [[nodiscard]] glm::vec3 AttackerMeleeRight() const { return PositionOf(_attackerMeleeRight); }
  [[nodiscard]] glm::vec3 DefenderRangedLeft() const { return PositionOf(_defenderRangedLeft); }
  [[nodiscard]] glm::vec3 DefenderRangedRight() const { return PositionOf(_defenderRangedRight); }
  [[nodiscard]] glm::vec3 DefenderMeleeLeft() const { return PositionOf(_defenderMeleeLeft); }
  [[nodiscard]] glm::vec3 DefenderMeleeRight() const { return PositionOf(_defenderMeleeRight); }
  [[nodiscard]] engine::GameObject* Edges() const { return _edges.Get(); }

 private:
  [[nodiscard]] static glm::vec3 PositionOf(const engine::Ref<engine::GameObject>& point);

  engine::Ref<engine::GameObject> _attackerRangedLeft;
  engine::Ref<engine::GameObject> _attackerRangedRight;
  engine::Ref<engine::GameObject> _attackerMeleeLeft;
  engine::Ref<engine::GameObject> _attackerMeleeRight;
  engine::Ref<engine::GameObject> _defenderRangedLeft;
  engine::Ref<engine::GameObject> _defenderRangedRight;
  engine::Ref<engine::GameObject> _defenderMeleeLeft;
  engine::Ref<engine::GameObject> _defenderMeleeRight;
  engine::Ref<engine::GameObject> _edges;
};

}  // namespace zor::units
