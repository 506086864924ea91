#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace zor::ui {

// The fight panel's balance bar: the player's share of the health still standing on both
// sides fills it from the left, the enemy's from the right, and each side's count of living units
// stands at its end, so who is winning reads at a glance. It only reads the unit views under
// "Units", every frame the panel is shown; whoever makes the panel binds that parent to it;
// unbound, the bar stays as authored.
class FightBalanceUIView : public engine::Component {
 public:
  void Bind(engine::GameObject* units) { _units = units; }

  void Describe(engine::Fields& f) override;
  void Update(float deltaTime) override;

 private:
  engine::Ref<engine::ui::Image> _yourShare;
  engine::Ref<engine::ui::Image> _enemyShare;
  engine::Ref<engine::ui::Text> _yourCountText;
  engine::Ref<engine::ui::Text> _enemyCountText;
  engine::Ref<engine::GameObject> _units;
};

}  // namespace zor::ui
